#include "App/Dashboard/Cards/TodayStrip.h"

#include "App/Shared/Text/CountText.h"
#include "App/Shared/Text/DurationFormat.h"
#include "App/Shared/Theme/Palette.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace quillmark::TodayStrip {

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("TodayStrip", text);
}

} // namespace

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
    return countText("TodayStrip", "%n interruption", "%n interruptions", interruptions);
}

std::vector<Tile> tiles(const focuskit::RangeQuery::Totals &totals)
{
    return {
        {translated("Focused"), formatCompactDuration(double(totals.focused)), Palette::green, {}},
        {translated("Logged"), formatCompactDuration(double(totals.logged)), Palette::textPrimary,
         translated("excludes away time")},
        {translated("Focus quality"), qualityText(totals), Palette::textPrimary, translated("of logged time")},
        {translated("Sessions"), QString::number(totals.sessions), Palette::textPrimary,
         interruptionsText(totals.interruptions)},
        {translated("Drift"), formatCompactDuration(double(totals.drift)),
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
    return running ? translated("Plus the session in progress, once it ends") : QString();
}

} // namespace quillmark::TodayStrip
