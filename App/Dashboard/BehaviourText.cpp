#include "App/Dashboard/BehaviourText.h"

#include "App/Shared/Text/CountText.h"
#include "App/Shared/Text/DurationFormat.h"

#include <QCoreApplication>

#include <cmath>

namespace quillmark::BehaviourText {

namespace {

QString translated(const char *text, int count = -1)
{
    return QCoreApplication::translate("BehaviourText", text, nullptr, count);
}

} // namespace

qint64 minutes(double seconds)
{
    return std::llround(seconds / 60);
}

QString subtitle(focuskit::DashboardSnapshot::Range range)
{
    return translated("Last %n days · completed sessions", focuskit::DashboardSnapshot::days(range));
}

QString holdValue(const focuskit::Distribution &hold)
{
    return QString::number(minutes(hold.median));
}

QString holdDetail(const focuskit::Distribution &hold)
{
    return translated("half your runs end between %1 and %2 · %3")
        .arg(minutes(hold.p25))
        .arg(minutes(hold.p75))
        .arg(countText("BehaviourText", "%n run", "%n runs", hold.count));
}

QString survivalText(const focuskit::DashboardSnapshot::Behaviour &behaviour)
{
    if (!behaviour.hold || !behaviour.medianBreakMinute)
        return {};
    return translated("By minute %1 of a session, half of them have already broken once.")
        .arg(*behaviour.medianBreakMinute);
}

QString averageVisitText(const focuskit::WhatBreaksYou::Thief &thief)
{
    return translated("%1 average visit").arg(formatCompactDuration(thief.averageSeconds));
}

QString breaksText(const focuskit::WhatBreaksYou::Thief &thief, int totalBreaks)
{
    return translated("%1 of %2").arg(thief.breaks).arg(totalBreaks);
}

QString breaksHelp(const focuskit::WhatBreaksYou::Thief &thief, int totalBreaks)
{
    return translated("Ended %1 interrupted focus runs").arg(breaksText(thief, totalBreaks));
}

} // namespace quillmark::BehaviourText
