#pragma once

#include "FocusKit/Analytics/Distribution.h"
#include "FocusKit/Records/FocusRun.h"
#include "FocusKit/Rollups/Calendar.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace focuskit {

class DayCache;

/** A finished session's runs keyed by session id, each list in ordinal order. */
using RunsBySession = std::map<QString, std::vector<FocusRun>>;
/** Runs looked at without copying them; whoever holds the runs outlives the list. */
using RunRefs = std::vector<const FocusRun *>;

/** Lengths of focus holds: almost everything here looks only at broken focus runs, focused runs
    that ended because the user drifted. */
namespace RunStatistics {

[[nodiscard]] bool isBrokenFocus(const FocusRun &run);
/** Every run of the map, one list after the other. */
[[nodiscard]] RunRefs allRuns(const RunsBySession &runsBySession);
[[nodiscard]] RunRefs refsTo(const std::vector<FocusRun> &runs);

/** Lengths of the broken focus runs; none when there are none. */
[[nodiscard]] std::optional<Distribution> hold(const RunRefs &runs);
/** Lengths of the drift runs; none when there are none. */
[[nodiscard]] std::optional<Distribution> driftLengths(const RunRefs &runs);
/** Broken focus runs by the calendar's hour (0-23) of their start. */
[[nodiscard]] std::map<int, Distribution> byHour(const RunRefs &runs, const Calendar &calendar);
/** The same with the days of `days`, a cache of the same calendar that other passes share. */
[[nodiscard]] std::map<int, Distribution> byHour(const RunRefs &runs, DayCache &days);
/** Broken focus runs by `weekKey`; the keys sort as text in week order. */
[[nodiscard]] std::map<QString, Distribution> byWeek(const RunRefs &runs, const Calendar &calendar);
/** The same with the days of `days`, a cache of `calendar` that other passes share. */
[[nodiscard]] std::map<QString, Distribution> byWeek(const RunRefs &runs, const Calendar &calendar, DayCache &days);
/** Broken focus runs that have a goal id, by that id. */
[[nodiscard]] std::map<QString, Distribution> byGoal(const RunRefs &runs);

[[nodiscard]] int hourOfDay(const FocusRun &run, const Calendar &calendar);
/** "%04d-W%02d" of the calendar's week-based year and week of year of the run's start, so the
    first days of January may belong to the last week of the year before. */
[[nodiscard]] QString weekKey(const FocusRun &run, const Calendar &calendar);

} // namespace RunStatistics
} // namespace focuskit
