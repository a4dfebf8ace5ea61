#pragma once

#include "FocusKit/Records/ActivityInterval.h"
#include "FocusKit/Storage/Mappings/RecordMapping.h"

namespace focuskit {

template<>
struct RecordMapping<ActivityInterval>
{
    static constexpr const char *table = "activity_interval";
    static constexpr bool autoIncrement = true;
    static QStringList columns();
    static QStringList primaryKey();
    static QVariantList encode(const ActivityInterval &interval);
    static ActivityInterval decode(const Row &row);
};

} // namespace focuskit
