#include "App/Dashboard/Cards/TodayStrip.h"

#include "App/Shared/CountText.h"
#include "App/Shared/DurationFormat.h"
#include "App/Shared/Palette.h"

#include <algorithm>
#include <cmath>

namespace quillmark::TodayStrip {

QString qualityText(const focuskit::RangeQuery::Totals &totals)
{
    if (totals.logged < 1)
        return QStringLiteral("–");
    return QString::number(std::llround(double(totals.focused) / double(totals.logged) * 100)) + QLatin1Char('%');
}

QString interruptionsText(qint64 interruptions)
{
    if (interruptions == 0)
        return {};
    return formatCount(interruptions, QStringLiteral("interruption"), QStringLiteral("interruptions"));
}

std::vector<Tile> tiles(const focuskit::RangeQuery::Totals &totals)
{
    return {
        {QStringLiteral("Focused"), formatCompactDuration(double(totals.focused)), Palette::green, {}},
        {QStringLiteral("Logged"), formatCompactDuration(double(totals.logged)), Palette::textPrimary,
         QStringLiteral("excludes away time")},
        {QStringLiteral("Focus quality"), qualityText(totals), Palette::textPrimary, QStringLiteral("of logged time")},
        {QStringLiteral("Sessions"), QString::number(totals.sessions), Palette::textPrimary,
         interruptionsText(totals.interruptions)},
        {QStringLiteral("Drift"), formatCompactDuration(double(totals.drift)),
         totals.drift >= 1 ? Palette::driftText : Palette::textPrimary, {}},
    };
}

double barFraction(const focuskit::RangeQuery::Totals &totals)
{
    if (totals.logged <= 0)
        return 0;
    return std::clamp(double(totals.focused) / double(totals.logged), 0.0, 1.0);
}

QColor barTrackColor(const focuskit::RangeQuery::Totals &totals)
{
    if (totals.logged <= 0)
        return Palette::stroke;
    QColor track = Palette::drift;
    track.setAlphaF(0.35f);
    return track;
}

QString subtitle(bool running)
{
    return running ? QStringLiteral("Plus the session in progress, once it ends") : QString();
}

} // namespace quillmark::TodayStrip
