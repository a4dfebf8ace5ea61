#include "FocusKit/Storage/Mappings/CategoryDayRollupMapping.h"

namespace focuskit {

QStringList RecordMapping<CategoryDayRollup>::columns()
{
    return {QStringLiteral("day"), QStringLiteral("bucket"), QStringLiteral("seconds")};
}

QStringList RecordMapping<CategoryDayRollup>::primaryKey()
{
    return {QStringLiteral("day"), QStringLiteral("bucket")};
}

QVariantList RecordMapping<CategoryDayRollup>::encode(const CategoryDayRollup &rollup)
{
    return {SqlValue::of(rollup.day), SqlValue::of(rollup.bucket), SqlValue::of(rollup.seconds)};
}

CategoryDayRollup RecordMapping<CategoryDayRollup>::decode(const Row &row)
{
    return CategoryDayRollup{
        .day = row.text(QStringLiteral("day")),
        .bucket = row.text(QStringLiteral("bucket")),
        .seconds = row.integer(QStringLiteral("seconds")),
    };
}

} // namespace focuskit
