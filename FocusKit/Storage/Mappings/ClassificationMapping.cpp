#include "FocusKit/Storage/Mappings/ClassificationMapping.h"

#include "FocusKit/Storage/Mappings/EnumColumn.h"

namespace focuskit {

QStringList RecordMapping<Classification>::columns()
{
    return {QStringLiteral("kind"), QStringLiteral("match"), QStringLiteral("category"), QStringLiteral("source")};
}

QStringList RecordMapping<Classification>::primaryKey()
{
    return {QStringLiteral("kind"), QStringLiteral("match")};
}

QVariantList RecordMapping<Classification>::encode(const Classification &rule)
{
    return {EnumColumn::encode(rule.kind), SqlValue::of(rule.match), SqlValue::of(rule.category),
            EnumColumn::encode(rule.source)};
}

Classification RecordMapping<Classification>::decode(const Row &row)
{
    return Classification{
        .kind = EnumColumn::decode<TargetKind>(row, QStringLiteral("kind")),
        .match = row.text(QStringLiteral("match")),
        .category = row.text(QStringLiteral("category")),
        .source = EnumColumn::decode<ClassificationSource>(row, QStringLiteral("source")),
    };
}

} // namespace focuskit
