#include "App/Dashboard/Cards/ScoreCard.h"

#include "App/Shared/Theme/Palette.h"

#include <QCoreApplication>

namespace quillmark::ScoreCard {

namespace {

// Only a strictly negative change is shown as a fall; -0.0 counts as zero, not as "+-0.0".
bool isNegative(double change)
{
    return change < 0;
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
    const double shown = *change == 0 ? 0.0 : *change;
    return QCoreApplication::translate("ScoreCard", "%1 past %2")
        .arg((isNegative(shown) ? QString() : QStringLiteral("+")) + QString::asprintf("%.1f", shown),
             focuskit::toString(range));
}

QColor changeColor(std::optional<double> change)
{
    return change && isNegative(*change) ? Palette::driftText : Palette::green;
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
