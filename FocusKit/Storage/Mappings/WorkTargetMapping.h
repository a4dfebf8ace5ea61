#pragma once

#include "FocusKit/Records/WorkTarget.h"
#include "FocusKit/Storage/Mappings/RecordMapping.h"

namespace focuskit {

template<>
struct RecordMapping<WorkTarget>
{
    static constexpr const char *table = "work_target";
    static constexpr bool autoIncrement = false;
    static QStringList columns();
    static QStringList primaryKey();
    static QVariantList encode(const WorkTarget &target);
    static WorkTarget decode(const Row &row);
};

} // namespace focuskit
