#pragma once

#include "FocusKit/Analytics/DashboardSnapshot.h"

#include <QColor>
#include <QString>

#include <vector>

namespace quillmark {

/** How the time by category card orders, colours and lists the buckets of tracked time. */
namespace DonutRules {

/** Buckets with a colour (goals) first, then the rest, each group largest first; a stable sort. */
[[nodiscard]] std::vector<focuskit::DashboardSnapshot::Slice>
sortedSlices(std::vector<focuskit::DashboardSnapshot::Slice> slices);
/** The goal's colour when the bucket has one (colorFromHex), else the category's. */
[[nodiscard]] QColor sliceColor(const focuskit::DashboardSnapshot::Slice &slice);
/** "flag" for a bucket with a colour, else the category's symbol by its name in any case. */
[[nodiscard]] QString sliceSymbol(const focuskit::DashboardSnapshot::Slice &slice);
/** Whole percent of `tracked` (at least 1), halves away from zero: "33". */
[[nodiscard]] qint64 sharePercent(qint64 seconds, qint64 tracked);
/** The toggle that lists every bucket: "All 8 categories". */
[[nodiscard]] QString showAllText(int total);
/** "All tracked activity · last 30 days". */
[[nodiscard]] QString subtitle(focuskit::DashboardSnapshot::Range range);

} // namespace DonutRules
} // namespace quillmark
