#pragma once


#include <QString>

#include <optional>

namespace focuskit {

/** The totals of one day's finished sessions, for one goal or (goalId none) for all goals;
    one row of "day_rollup". `loggedSeconds` is focused plus drift; idle time is not logged.
    SQLite treats two NULL keys as different, so writers delete a day's rows before inserting. */
struct DayRollup
{
    QString day; // day key of the day the sessions started on
    std::optional<QString> goalId;
    qint64 focusedSeconds = 0;
    qint64 loggedSeconds = 0;
    qint64 driftSeconds = 0;
    qint64 sessionCount = 0;
    qint64 interruptions = 0;
    qint64 longestFocusSeconds = 0;

    bool operator==(const DayRollup &) const = default;
};

} // namespace focuskit
