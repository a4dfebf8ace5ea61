#include "FocusKit/Analytics/Advisor.h"

#include "FocusKit/Analytics/WhatBreaksYou.h"
#include "FocusKit/Rollups/DayCache.h"

#include <cmath>

namespace focuskit::Advisor {

namespace {

// Whole minutes as the texts show them: rounded, halves away from zero.
qint64 minutes(double seconds)
{
    return std::llround(seconds / 60.0);
}

QString hourText(int hour)
{
    const int twelve = hour % 12 == 0 ? 12 : hour % 12;
    return QString::number(twelve) + (hour < 12 ? QStringLiteral("am") : QStringLiteral("pm"));
}

} // namespace

std::vector<Advice> advise(const Input &input, const AdvisorParameters &parameters)
{
    const RunRefs runs = RunStatistics::allRuns(input.runsBySession);
    // the hours and the weeks look at the same days: each day's bounds are asked of the zone once
    DayCache days(input.calendar);
    std::vector<Advice> result;
    for (std::optional<Advice> advice : {durationAdvice(runs, input.plannedSeconds, parameters),
                                         thiefAdvice(input.runsBySession, parameters),
                                         bestHourAdvice(runs, days, parameters),
                                         weeklyTrendAdvice(runs, input.calendar, days, parameters)}) {
        if (advice)
            result.push_back(std::move(*advice));
    }
    return result;
}

std::optional<Advice> durationAdvice(const RunRefs &runs, const std::vector<qint64> &plannedSeconds,
                                     const AdvisorParameters &parameters)
{
    const std::optional<Distribution> hold = RunStatistics::hold(runs);
    if (!hold || hold->count < parameters.sampleFloor)
        return std::nullopt;
    const std::optional<Distribution> planned = Distribution::of(plannedSeconds);
    if (!planned || !(planned->median > 0) || !(hold->median > 0))
        return std::nullopt;
    const double ratio = planned->median / hold->median;
    if (ratio < parameters.durationMismatchRatio)
        return std::nullopt;
    const int suggested = nearestDuration(parameters, hold->median);
    const qint64 breaks = std::llround(ratio) - 1;
    return Advice{
        QStringLiteral("Try %1 minute sessions").arg(suggested),
        QStringLiteral("You hold focus for about %1 min. Your %2 min sessions break %3 times on average, based on %4 runs.")
            .arg(minutes(hold->median))
            .arg(minutes(planned->median))
            .arg(breaks)
            .arg(hold->count),
        Advice::Action::setDefaultDuration(suggested * 60.0),
        Advice::Confidence::solid,
        hold->count,
    };
}

std::optional<Advice> thiefAdvice(const RunsBySession &runsBySession, const AdvisorParameters &parameters)
{
    const int total = WhatBreaksYou::totalBreaks(runsBySession);
    if (total < parameters.sampleFloor)
        return std::nullopt;
    const std::vector<WhatBreaksYou::Thief> top = WhatBreaksYou::thieves(runsBySession, 1);
    if (top.empty())
        return std::nullopt;
    const WhatBreaksYou::Thief &thief = top.front();
    if (double(thief.breaks) / double(total) < parameters.thiefShare)
        return std::nullopt;
    const qint64 stay = minutes(thief.averageSeconds);
    const QString stayText = stay != 0 ? QStringLiteral("about %1 min").arg(stay) : QStringLiteral("under a minute");
    return Advice{
        thief.label + QStringLiteral(" is what breaks you"),
        QStringLiteral("It ended %1 of your last %2 focused runs, and keeps you %3 each time.")
            .arg(thief.breaks)
            .arg(total)
            .arg(stayText),
        Advice::Action::quitBeforeStarting(thief.identity, thief.label),
        Advice::Confidence::solid,
        total,
    };
}

std::optional<Advice> bestHourAdvice(const RunRefs &runs, const Calendar &calendar,
                                     const AdvisorParameters &parameters)
{
    DayCache days(calendar);
    return bestHourAdvice(runs, days, parameters);
}

std::optional<Advice> bestHourAdvice(const RunRefs &runs, DayCache &days, const AdvisorParameters &parameters)
{
    std::optional<std::pair<int, Distribution>> best;
    std::optional<std::pair<int, Distribution>> worst;
    int kept = 0;
    int sample = 0;
    for (const auto &[hour, distribution] : RunStatistics::byHour(runs, days)) {
        if (distribution.count < parameters.hourlyFloor)
            continue;
        ++kept;
        sample += distribution.count;
        if (!best || distribution.median > best->second.median)
            best.emplace(hour, distribution);
        if (!worst || distribution.median < worst->second.median)
            worst.emplace(hour, distribution);
    }
    if (kept < 2 || !(worst->second.median > 0))
        return std::nullopt;
    const double ratio = best->second.median / worst->second.median;
    if (ratio < parameters.hourRatio)
        return std::nullopt;
    return Advice{
        QStringLiteral("You focus best around ") + hourText(best->first),
        QStringLiteral("Your runs there last about %1 min, %2 longer than at %3. Based on %4 runs.")
            .arg(minutes(best->second.median))
            .arg(QString::asprintf("%.1fx", ratio))
            .arg(hourText(worst->first))
            .arg(sample),
        Advice::Action::none(),
        Advice::Confidence::solid,
        sample,
    };
}

std::optional<Advice> weeklyTrendAdvice(const RunRefs &runs, const Calendar &calendar,
                                        const AdvisorParameters &parameters)
{
    DayCache days(calendar);
    return weeklyTrendAdvice(runs, calendar, days, parameters);
}

std::optional<Advice> weeklyTrendAdvice(const RunRefs &runs, const Calendar &calendar, DayCache &days,
                                        const AdvisorParameters &parameters)
{
    // keys "%04d-W%02d" sort as text in week order, as the map keeps them
    const std::map<QString, Distribution> weeks = RunStatistics::byWeek(runs, calendar, days);
    if (weeks.size() < 2)
        return std::nullopt;
    const Distribution &latest = std::prev(weeks.end())->second;
    const Distribution &previous = std::prev(weeks.end(), 2)->second;
    if (latest.count < parameters.weeklyFloor || previous.count < parameters.weeklyFloor || !(previous.median > 0))
        return std::nullopt;
    const double change = (latest.median - previous.median) / previous.median;
    if (std::abs(change) < parameters.weeklyChange)
        return std::nullopt;
    return Advice{
        QStringLiteral("Your focus runs %1 this week").arg(change > 0 ? QStringLiteral("grew") : QStringLiteral("shortened")),
        QStringLiteral("From about %1 min to %2 min, across %3 runs.")
            .arg(minutes(previous.median))
            .arg(minutes(latest.median))
            .arg(latest.count),
        Advice::Action::none(),
        latest.count < parameters.sampleFloor ? Advice::Confidence::low : Advice::Confidence::solid,
        latest.count,
    };
}

int nearestDuration(const AdvisorParameters &parameters, double seconds)
{
    const double x = seconds / 60.0;
    if (parameters.suggestableDurations.empty())
        return int(std::lround(x));
    int best = parameters.suggestableDurations.front();
    for (int entry : parameters.suggestableDurations)
        if (std::abs(entry - x) < std::abs(best - x))
            best = entry;
    return best;
}

} // namespace focuskit::Advisor
