#pragma once

#include "FocusKit/Analytics/Advice.h"
#include "FocusKit/Analytics/AdvisorParameters.h"
#include "FocusKit/Analytics/RunStatistics.h"
#include "FocusKit/Rollups/Calendar.h"

#include <optional>
#include <vector>

namespace focuskit {

/** Turns the focus runs of a range into at most four pieces of advice. Every rule works on broken
    focus runs; a rule whose data is missing or too thin gives nothing. */
namespace Advisor {

struct Input
{
    const RunsBySession &runsBySession;
    /** Planned lengths of recent sessions. */
    std::vector<qint64> plannedSeconds;
    Calendar calendar;
};

/** The advice of the rules that give one, in the order duration, thief, best hour, weekly trend. */
[[nodiscard]] std::vector<Advice> advise(const Input &input, const AdvisorParameters &parameters = AdvisorParameters::standard);

[[nodiscard]] std::optional<Advice> durationAdvice(const RunRefs &runs,
                                                   const std::vector<qint64> &plannedSeconds,
                                                   const AdvisorParameters &parameters);
[[nodiscard]] std::optional<Advice> thiefAdvice(const RunsBySession &runsBySession, const AdvisorParameters &parameters);
[[nodiscard]] std::optional<Advice> bestHourAdvice(const RunRefs &runs, const Calendar &calendar,
                                                   const AdvisorParameters &parameters);
[[nodiscard]] std::optional<Advice> weeklyTrendAdvice(const RunRefs &runs, const Calendar &calendar,
                                                      const AdvisorParameters &parameters);
/** The same two with the days of `days`, a cache of `calendar` they share. */
[[nodiscard]] std::optional<Advice> bestHourAdvice(const RunRefs &runs, DayCache &days,
                                                   const AdvisorParameters &parameters);
[[nodiscard]] std::optional<Advice> weeklyTrendAdvice(const RunRefs &runs, const Calendar &calendar, DayCache &days,
                                                      const AdvisorParameters &parameters);

/** The suggestable duration (minutes) nearest to `seconds`; the earlier of two equally near wins. */
[[nodiscard]] int nearestDuration(const AdvisorParameters &parameters, double seconds);

} // namespace Advisor
} // namespace focuskit
