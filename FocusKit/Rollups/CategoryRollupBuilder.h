#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cmath>

namespace focuskit {

class Calendar;
class Connection;

/** Rebuilds the per-day seconds of active use by bucket: "goal:" and a goal id for activity that
    matched that goal's work list (the first goal by sort order, then creation, whatever its state),
    otherwise the classifier's category of the app or site. */
namespace CategoryRollupBuilder {

/** Whole seconds an active stretch counts for: rounded on its own, halves away from zero. The
    retention pruner decides whether a day has anything to roll up with the same rule. */
[[nodiscard]] inline qint64 countedSeconds(double startedAt, double endedAt)
{
    return std::llround(endedAt - startedAt);
}

/** Replaces the day's rows. Intervals are clipped to the day's window; an interval that is still open
    counts up to `now` (or the window's end when that comes first), so rebuilding today credits no
    time that has not happened yet. Only active time counts, and each interval that rounds to 0 s
    adds nothing. A key that names no day changes nothing. Runs inside the caller's write and throws
    the access layer's errors. */
void rebuild(const QString &dayKey, const Calendar &calendar, double now, Connection &db);
/** The same for each of the keys, with the classification rules and work lists read once. */
void rebuild(const QStringList &dayKeys, const Calendar &calendar, double now, Connection &db);

} // namespace CategoryRollupBuilder
} // namespace focuskit
