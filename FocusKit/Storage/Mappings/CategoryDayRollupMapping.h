#pragma once

#include "FocusKit/Records/CategoryDayRollup.h"
#include "FocusKit/Storage/Mappings/RecordMapping.h"

namespace focuskit {

template<>
struct RecordMapping<CategoryDayRollup>
{
    static constexpr const char *table = "category_day_rollup";
    static constexpr bool autoIncrement = false;
    static QStringList columns();
    static QStringList primaryKey();
    static QVariantList encode(const CategoryDayRollup &rollup);
    static CategoryDayRollup decode(const Row &row);
};

} // namespace focuskit
