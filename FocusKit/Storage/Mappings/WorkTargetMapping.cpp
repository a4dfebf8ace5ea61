#include "FocusKit/Storage/Mappings/WorkTargetMapping.h"

#include "FocusKit/Storage/Mappings/EnumColumn.h"

namespace focuskit {

QStringList RecordMapping<WorkTarget>::columns()
{
    return {QStringLiteral("id"),   QStringLiteral("goal_id"),     QStringLiteral("kind"),    QStringLiteral("bundle_id"),
            QStringLiteral("host"), QStringLiteral("path_prefix"), QStringLiteral("added_at")};
}

QStringList RecordMapping<WorkTarget>::primaryKey()
{
    return {QStringLiteral("id")};
}

QVariantList RecordMapping<WorkTarget>::encode(const WorkTarget &target)
{
    return {SqlValue::of(target.id),         SqlValue::of(target.goalId),   EnumColumn::encode(target.kind),
            SqlValue::of(target.bundleId),   SqlValue::of(target.host),     SqlValue::of(target.pathPrefix),
            SqlValue::of(target.addedAt)};
}

WorkTarget RecordMapping<WorkTarget>::decode(const Row &row)
{
    return WorkTarget{
        .id = row.text(QStringLiteral("id")),
        .goalId = row.text(QStringLiteral("goal_id")),
        .kind = EnumColumn::decode<TargetKind>(row, QStringLiteral("kind")),
        .bundleId = row.optionalText(QStringLiteral("bundle_id")),
        .host = row.optionalText(QStringLiteral("host")),
        .pathPrefix = row.optionalText(QStringLiteral("path_prefix")),
        .addedAt = row.real(QStringLiteral("added_at")),
    };
}

} // namespace focuskit
