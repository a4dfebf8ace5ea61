#pragma once

#include "FocusKit/Records/Goal.h"
#include "FocusKit/Storage/Mappings/RecordMapping.h"

namespace focuskit {

template<>
struct RecordMapping<Goal>
{
    static constexpr const char *table = "goal";
    static constexpr bool autoIncrement = false;
    static QStringList columns();
    static QStringList primaryKey();
    static QVariantList encode(const Goal &goal);
    static Goal decode(const Row &row);
};

} // namespace focuskit
