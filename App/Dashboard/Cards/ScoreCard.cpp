#include "App/Dashboard/Cards/ScoreCard.h"

#include "App/Shared/Theme/Palette.h"

#include <QCoreApplication>

namespace quillmark::ScoreCard {

namespace {

/** The change as shown, to one decimal, so sign and colour follow what the user reads: a fall
    too small to show (-0.04) is "+0.0", not "-0.0". */
double shownChange(double change)
{
    const double rounded = QString::asprintf("%.1f", change).toDouble();
    return rounded == 0 ? 0.0 : rounded; // -0.0 is no fall
}

QString translated(const char *text)
{
    return QCoreApplication::translate("ScoreCard", text);
}

} // namespace

QString scoreText(const std::optional<focuskit::ScoreDay> &latest)
{
    return latest ? QString::asprintf("%.1f", latest->score) : QStringLiteral("–");
}

QString changeText(std::optional<double> change, focuskit::DashboardSnapshot::Range range)
{
    if (!change)
        return {};
    const double shown = shownChange(*change);
    return QCoreApplication::translate("ScoreCard", "%1 past %2")
        .arg((shown < 0 ? QString() : QStringLiteral("+")) + QString::asprintf("%.1f", shown),
             focuskit::toString(range));
}

QColor changeColor(std::optional<double> change)
{
    return change && shownChange(*change) < 0 ? Palette::driftText : Palette::green;
}

std::vector<Term> breakdownTerms(const focuskit::PerformanceScore::Breakdown &breakdown)
{
    // Captions short enough for a quarter of the card, so all four stay on one line.
    return {
        {translated("Hours"), QString::asprintf("%.1f", breakdown.focusedHours), translated("focused today")},
        {translated("×  Quality"), QString::asprintf("%.2f", breakdown.quality), translated("focused ÷ logged")},
        {translated("×  Depth"), QString::asprintf("%.2f", breakdown.depth), translated("longest stretch")},
        {translated("=  Points"), QString::asprintf("%.2f", breakdown.points), translated("today's share")},
    };
}

} // namespace quillmark::ScoreCard
