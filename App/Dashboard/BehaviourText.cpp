#include "App/Dashboard/BehaviourText.h"

#include "App/Shared/CountText.h"
#include "App/Shared/DurationFormat.h"

#include <cmath>

namespace quillmark::BehaviourText {

qint64 minutes(double seconds)
{
    return std::llround(seconds / 60);
}

QString subtitle(focuskit::DashboardSnapshot::Range range)
{
    return QStringLiteral("Last %1 days · completed sessions").arg(focuskit::DashboardSnapshot::days(range));
}

QString holdValue(const focuskit::Distribution &hold)
{
    return QString::number(minutes(hold.median));
}

QString holdDetail(const focuskit::Distribution &hold)
{
    return QStringLiteral("half your runs end between %1 and %2 · %3")
        .arg(minutes(hold.p25))
        .arg(minutes(hold.p75))
        .arg(formatCount(hold.count, QStringLiteral("run"), QStringLiteral("runs")));
}

QString survivalText(const focuskit::DashboardSnapshot::Behaviour &behaviour)
{
    if (!behaviour.hold || !behaviour.medianBreakMinute)
        return {};
    return QStringLiteral("By minute %1 of a session, half of them have already broken once.")
        .arg(*behaviour.medianBreakMinute);
}

QString averageVisitText(const focuskit::WhatBreaksYou::Thief &thief)
{
    return formatCompactDuration(thief.averageSeconds) + QStringLiteral(" average visit");
}

QString breaksText(const focuskit::WhatBreaksYou::Thief &thief, int totalBreaks)
{
    return QStringLiteral("%1 of %2").arg(thief.breaks).arg(totalBreaks);
}

QString breaksHelp(const focuskit::WhatBreaksYou::Thief &thief, int totalBreaks)
{
    return QStringLiteral("Ended ") + breaksText(thief, totalBreaks) + QStringLiteral(" interrupted focus runs");
}

} // namespace quillmark::BehaviourText
