#include "FocusKit/Storage/Mappings/DayRollupMapping.h"

namespace focuskit {

QStringList RecordMapping<DayRollup>::columns()
{
    return {QStringLiteral("day"),           QStringLiteral("goal_id"),       QStringLiteral("focused_seconds"),
            QStringLiteral("logged_seconds"), QStringLiteral("drift_seconds"), QStringLiteral("session_count"),
            QStringLiteral("interruptions"), QStringLiteral("longest_focus_seconds")};
}

QStringList RecordMapping<DayRollup>::primaryKey()
{
    return {QStringLiteral("day"), QStringLiteral("goal_id")};
}

QVariantList RecordMapping<DayRollup>::encode(const DayRollup &rollup)
{
    return {SqlValue::of(rollup.day),           SqlValue::of(rollup.goalId),       SqlValue::of(rollup.focusedSeconds),
            SqlValue::of(rollup.loggedSeconds), SqlValue::of(rollup.driftSeconds), SqlValue::of(rollup.sessionCount),
            SqlValue::of(rollup.interruptions), SqlValue::of(rollup.longestFocusSeconds)};
}

DayRollup RecordMapping<DayRollup>::decode(const Row &row)
{
    return DayRollup{
        .day = row.text(QStringLiteral("day")),
        .goalId = row.optionalText(QStringLiteral("goal_id")),
        .focusedSeconds = row.integer(QStringLiteral("focused_seconds")),
        .loggedSeconds = row.integer(QStringLiteral("logged_seconds")),
        .driftSeconds = row.integer(QStringLiteral("drift_seconds")),
        .sessionCount = row.integer(QStringLiteral("session_count")),
        .interruptions = row.integer(QStringLiteral("interruptions")),
        .longestFocusSeconds = row.integer(QStringLiteral("longest_focus_seconds")),
    };
}

} // namespace focuskit
