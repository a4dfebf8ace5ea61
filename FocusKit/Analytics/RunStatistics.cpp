#include "FocusKit/Analytics/RunStatistics.h"

#include "FocusKit/Rollups/DayCache.h"

#include <QDate>
#include <QDateTime>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace focuskit::RunStatistics {

namespace {

QDateTime localTime(double instant, const Calendar &calendar)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(std::floor(instant * 1000.0)), calendar.timeZone);
}

int daysIntoWeek(QDate date, const Calendar &calendar)
{
    return (date.dayOfWeek() - int(calendar.firstDayOfWeek) + 7) % 7;
}

// Weeks starting on Monday follow ISO 8601 (the first week has at least four days of the new
// year); weeks starting on another day count the week holding 1 January as the first.
int minimumDaysInFirstWeek(const Calendar &calendar)
{
    return calendar.firstDayOfWeek == Qt::Monday ? 4 : 1;
}

QDate firstWeekStart(int year, const Calendar &calendar)
{
    const QDate january1(year, 1, 1);
    const int offset = daysIntoWeek(january1, calendar);
    const QDate start = january1.addDays(-offset);
    return 7 - offset >= minimumDaysInFirstWeek(calendar) ? start : start.addDays(7);
}

template<typename Key, typename KeyOf>
std::map<Key, Distribution> groupedHolds(const RunRefs &runs, KeyOf keyOf)
{
    std::map<Key, std::vector<qint64>> lengths;
    for (const FocusRun *run : runs) {
        if (!isBrokenFocus(*run))
            continue;
        if (std::optional<Key> key = keyOf(*run))
            lengths[*key].push_back(run->seconds);
    }
    std::map<Key, Distribution> result;
    for (const auto &[key, values] : lengths)
        result.emplace(key, *Distribution::of(values));
    return result;
}

QString weekKeyOf(QDate date, const Calendar &calendar)
{
    int year = date.year();
    if (date >= firstWeekStart(year + 1, calendar))
        ++year;
    else if (date < firstWeekStart(year, calendar))
        --year;
    const QDate weekStart = date.addDays(-daysIntoWeek(date, calendar));
    const qint64 week = firstWeekStart(year, calendar).daysTo(weekStart) / 7 + 1;
    return QString::asprintf("%04d-W%02d", year, int(week));
}

std::optional<Distribution> lengthsOf(const RunRefs &runs, bool (*keep)(const FocusRun &))
{
    std::vector<qint64> values;
    for (const FocusRun *run : runs)
        if (keep(*run))
            values.push_back(run->seconds);
    return Distribution::of(values);
}

} // namespace

bool isBrokenFocus(const FocusRun &run)
{
    return run.kind == RunKind::focused && run.endedBy == RunEndReason::drift;
}

RunRefs allRuns(const RunsBySession &runsBySession)
{
    RunRefs runs;
    for (const auto &[sessionId, sessionRuns] : runsBySession)
        for (const FocusRun &run : sessionRuns)
            runs.push_back(&run);
    return runs;
}

RunRefs refsTo(const std::vector<FocusRun> &runs)
{
    RunRefs refs;
    for (const FocusRun &run : runs)
        refs.push_back(&run);
    return refs;
}

std::optional<Distribution> hold(const RunRefs &runs)
{
    return lengthsOf(runs, &isBrokenFocus);
}

std::optional<Distribution> driftLengths(const RunRefs &runs)
{
    return lengthsOf(runs, [](const FocusRun &run) { return run.kind == RunKind::drift; });
}

std::map<int, Distribution> byHour(const RunRefs &runs, const Calendar &calendar)
{
    DayCache days(calendar);
    return byHour(runs, days);
}

std::map<int, Distribution> byHour(const RunRefs &runs, DayCache &days)
{
    return groupedHolds<int>(runs, [&](const FocusRun &run) { return std::optional(days.hour(run.startedAt)); });
}

std::map<QString, Distribution> byWeek(const RunRefs &runs, const Calendar &calendar)
{
    DayCache days(calendar);
    return byWeek(runs, calendar, days);
}

std::map<QString, Distribution> byWeek(const RunRefs &runs, const Calendar &calendar, DayCache &days)
{
    // Runs fall on a few dozen days: each day's week key is worked out once.
    QHash<qint64, QString> keysByDay;
    return groupedHolds<QString>(runs, [&](const FocusRun &run) {
        const QDate date = days.date(run.startedAt);
        auto found = keysByDay.constFind(date.toJulianDay());
        if (found == keysByDay.constEnd())
            found = keysByDay.insert(date.toJulianDay(), weekKeyOf(date, calendar));
        return std::optional(*found);
    });
}

std::map<QString, Distribution> byGoal(const RunRefs &runs)
{
    return groupedHolds<QString>(runs, [](const FocusRun &run) { return run.goalId; });
}

int hourOfDay(const FocusRun &run, const Calendar &calendar)
{
    return localTime(run.startedAt, calendar).time().hour();
}

QString weekKey(const FocusRun &run, const Calendar &calendar)
{
    return weekKeyOf(localTime(run.startedAt, calendar).date(), calendar);
}

} // namespace focuskit::RunStatistics
