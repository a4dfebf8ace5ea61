#pragma once

#include "FocusKit/Analytics/DashboardSnapshot.h"

#include <QColor>
#include <QString>

#include <optional>
#include <vector>

namespace quillmark {

/** The texts of the performance score card. Numbers are written without the locale ("%.1f"). */
namespace ScoreCard {

/** One term of "How today contributes": label, value and caption as shown. */
struct Term
{
    QString label;
    QString value;
    QString caption;

    friend bool operator==(const Term &, const Term &) = default;
};

/** The latest score with one decimal, or "–" without a score day. */
[[nodiscard]] QString scoreText(const std::optional<focuskit::ScoreDay> &latest);

/** "+2.3 past 30D", "-0.5 past 7D"; empty without a change. The sign is the rounded change's: a
    fall that rounds to zero reads "+0.0 past 7D". */
[[nodiscard]] QString changeText(std::optional<double> change, focuskit::DashboardSnapshot::Range range);

/** Green for a change that rounds to zero or more, rose for one that rounds below zero. */
[[nodiscard]] QColor changeColor(std::optional<double> change);

/** Hours, × Quality, × Depth, = Points with the snapshot's own numbers. */
[[nodiscard]] std::vector<Term> breakdownTerms(const focuskit::PerformanceScore::Breakdown &breakdown);

} // namespace ScoreCard
} // namespace quillmark
