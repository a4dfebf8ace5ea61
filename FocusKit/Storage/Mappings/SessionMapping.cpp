#include "FocusKit/Storage/Mappings/SessionMapping.h"

#include "FocusKit/Storage/Mappings/EnumColumn.h"

namespace focuskit {

QStringList RecordMapping<Session>::columns()
{
    return {QStringLiteral("id"),
            QStringLiteral("goal_id"),
            QStringLiteral("title"),
            QStringLiteral("started_at"),
            QStringLiteral("ended_at"),
            QStringLiteral("planned_seconds"),
            QStringLiteral("hard_stop"),
            QStringLiteral("end_reason"),
            QStringLiteral("source"),
            QStringLiteral("focused_seconds"),
            QStringLiteral("drift_seconds"),
            QStringLiteral("idle_seconds"),
            QStringLiteral("interruptions"),
            QStringLiteral("longest_focus_seconds")};
}

QStringList RecordMapping<Session>::primaryKey()
{
    return {QStringLiteral("id")};
}

QVariantList RecordMapping<Session>::encode(const Session &session)
{
    return {SqlValue::of(session.id),
            SqlValue::of(session.goalId),
            SqlValue::of(session.title),
            SqlValue::of(session.startedAt),
            SqlValue::of(session.endedAt),
            SqlValue::of(session.plannedSeconds),
            SqlValue::of(session.hardStop),
            EnumColumn::encode(session.endReason),
            EnumColumn::encode(session.source),
            SqlValue::of(session.focusedSeconds),
            SqlValue::of(session.driftSeconds),
            SqlValue::of(session.idleSeconds),
            SqlValue::of(session.interruptions),
            SqlValue::of(session.longestFocusSeconds)};
}

Session RecordMapping<Session>::decode(const Row &row)
{
    return Session{
        .id = row.text(QStringLiteral("id")),
        .goalId = row.optionalText(QStringLiteral("goal_id")),
        .title = row.optionalText(QStringLiteral("title")),
        .startedAt = row.real(QStringLiteral("started_at")),
        .endedAt = row.optionalReal(QStringLiteral("ended_at")),
        .plannedSeconds = row.integer(QStringLiteral("planned_seconds")),
        .hardStop = row.boolean(QStringLiteral("hard_stop")),
        .endReason = EnumColumn::decodeOptional<SessionEndReason>(row, QStringLiteral("end_reason")),
        .source = EnumColumn::decode<SessionSource>(row, QStringLiteral("source")),
        .focusedSeconds = row.optionalInteger(QStringLiteral("focused_seconds")),
        .driftSeconds = row.optionalInteger(QStringLiteral("drift_seconds")),
        .idleSeconds = row.optionalInteger(QStringLiteral("idle_seconds")),
        .interruptions = row.optionalInteger(QStringLiteral("interruptions")),
        .longestFocusSeconds = row.optionalInteger(QStringLiteral("longest_focus_seconds")),
    };
}

} // namespace focuskit
