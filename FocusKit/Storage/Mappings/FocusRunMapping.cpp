#include "FocusKit/Storage/Mappings/FocusRunMapping.h"

#include "FocusKit/Storage/Mappings/EnumColumn.h"

namespace focuskit {

QStringList RecordMapping<FocusRun>::columns()
{
    return {QStringLiteral("id"),
            QStringLiteral("session_id"),
            QStringLiteral("goal_id"),
            QStringLiteral("kind"),
            QStringLiteral("started_at"),
            QStringLiteral("ended_at"),
            QStringLiteral("seconds"),
            QStringLiteral("ordinal"),
            QStringLiteral("offset_seconds"),
            QStringLiteral("bundle_id"),
            QStringLiteral("app_name"),
            QStringLiteral("host"),
            QStringLiteral("ended_by")};
}

QStringList RecordMapping<FocusRun>::primaryKey()
{
    return {QStringLiteral("id")};
}

QVariantList RecordMapping<FocusRun>::encode(const FocusRun &run)
{
    return {SqlValue::of(run.id),
            SqlValue::of(run.sessionId),
            SqlValue::of(run.goalId),
            EnumColumn::encode(run.kind),
            SqlValue::of(run.startedAt),
            SqlValue::of(run.endedAt),
            SqlValue::of(run.seconds),
            SqlValue::of(run.ordinal),
            SqlValue::of(run.offsetSeconds),
            SqlValue::of(run.bundleId),
            SqlValue::of(run.appName),
            SqlValue::of(run.host),
            EnumColumn::encode(run.endedBy)};
}

FocusRun RecordMapping<FocusRun>::decode(const Row &row)
{
    return FocusRun{
        .id = row.optionalInteger(QStringLiteral("id")),
        .sessionId = row.text(QStringLiteral("session_id")),
        .goalId = row.optionalText(QStringLiteral("goal_id")),
        .kind = EnumColumn::decode<RunKind>(row, QStringLiteral("kind")),
        .startedAt = row.real(QStringLiteral("started_at")),
        .endedAt = row.real(QStringLiteral("ended_at")),
        .seconds = row.integer(QStringLiteral("seconds")),
        .ordinal = row.integer(QStringLiteral("ordinal")),
        .offsetSeconds = row.integer(QStringLiteral("offset_seconds")),
        .bundleId = row.optionalText(QStringLiteral("bundle_id")),
        .appName = row.optionalText(QStringLiteral("app_name")),
        .host = row.optionalText(QStringLiteral("host")),
        .endedBy = EnumColumn::decodeOptional<RunEndReason>(row, QStringLiteral("ended_by")),
    };
}

} // namespace focuskit
