#include "App/Dashboard/Cards/ScoreCard.h"

#include "App/Shared/Palette.h"

namespace quillmark::ScoreCard {

namespace {

// Only a strictly negative change is shown as a fall; -0.0 counts as zero, not as "+-0.0".
bool isNegative(double change)
{
    return change < 0;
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
    return (isNegative(shown) ? QString() : QStringLiteral("+")) + QString::asprintf("%.1f", shown)
         + QStringLiteral(" past ") + focuskit::toString(range);
}

QColor changeColor(std::optional<double> change)
{
    return change && isNegative(*change) ? Palette::driftText : Palette::green;
}

std::vector<Term> breakdownTerms(const focuskit::PerformanceScore::Breakdown &breakdown)
{
    // Captions short enough for a quarter of the card, so all four stay on one line.
    return {
        {QStringLiteral("Hours"), QString::asprintf("%.1f", breakdown.focusedHours), QStringLiteral("focused today")},
        {QStringLiteral("×  Quality"), QString::asprintf("%.2f", breakdown.quality), QStringLiteral("focused ÷ logged")},
        {QStringLiteral("×  Depth"), QString::asprintf("%.2f", breakdown.depth), QStringLiteral("longest stretch")},
        {QStringLiteral("=  Points"), QString::asprintf("%.2f", breakdown.points), QStringLiteral("today's share")},
    };
}

} // namespace quillmark::ScoreCard
