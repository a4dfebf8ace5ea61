#include "App/Island/SessionClock.h"

#include "App/Shared/Text/DurationFormat.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace quillmark::SessionClock {

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("SessionClock", text);
}

double planForProgress(qint64 plannedSeconds)
{
    return double(std::max<qint64>(plannedSeconds, 1));
}

} // namespace

double remainingSeconds(double startedAt, qint64 plannedSeconds, double now)
{
    return double(plannedSeconds) - (now - startedAt);
}

double progressFraction(double startedAt, qint64 plannedSeconds, double now)
{
    return std::min(std::max(now - startedAt, 0.0) / planForProgress(plannedSeconds), 1.0);
}

int progressPercent(double startedAt, qint64 plannedSeconds, double now)
{
    const double plan = planForProgress(plannedSeconds);
    const double elapsed = std::clamp(now - startedAt, 0.0, plan);
    double percent = std::trunc(elapsed * 100 / plan);
    // n × plan is exact (small whole numbers), and fma rounds elapsed × 100 − n × plan once, so
    // its sign is the exact one: step to the true floor where the division rounded across it.
    if (std::fma(elapsed, 100, -(percent + 1) * plan) >= 0)
        percent += 1;
    else if (std::fma(elapsed, 100, -percent * plan) < 0)
        percent -= 1;
    return std::clamp(int(percent), 0, 100);
}

QString progressAccessibleValue(int percent)
{
    return translated("%1 percent").arg(percent);
}

Tone tone(double remainingSeconds, bool drifting)
{
    if (drifting)
        return Tone::drift;
    return remainingSeconds < 0 ? Tone::overtime : Tone::primary;
}

QString accessibleLabel(double remainingSeconds)
{
    return remainingSeconds < 0 ? translated("Session overtime") : translated("Time remaining");
}

double shownMinutes(double remainingSeconds)
{
    return std::floor(std::round(std::abs(remainingSeconds)) / 60);
}

QString accessibleValue(double remainingSeconds)
{
    return spokenWholeMinutes(std::abs(remainingSeconds));
}

QString accessibleName(double remainingSeconds)
{
    return accessibleLabel(remainingSeconds) + QStringLiteral(", ") + accessibleValue(remainingSeconds);
}

} // namespace quillmark::SessionClock
