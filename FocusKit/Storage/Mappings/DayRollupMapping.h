#pragma once

#include "FocusKit/Records/DayRollup.h"
#include "FocusKit/Storage/Mappings/RecordMapping.h"

namespace focuskit {

template<>
struct RecordMapping<DayRollup>
{
    static constexpr const char *table = "day_rollup";
    static constexpr bool autoIncrement = false;
    static QStringList columns();
    static QStringList primaryKey();
    static QVariantList encode(const DayRollup &rollup);
    static DayRollup decode(const Row &row);
};

} // namespace focuskit
