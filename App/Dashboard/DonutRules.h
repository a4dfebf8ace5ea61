#pragma once

#include "FocusKit/Analytics/DashboardSnapshot.h"

#include <QColor>
#include <QString>

#include <vector>

namespace quillmark {

/** How the time by category card orders, colours and lists the buckets of tracked time. */
namespace DonutRules {

/** The list shows this many buckets until the user asks for all. */
inline constexpr int collapsedRows = 5;

/** Buckets with a colour (goals) first, then the rest, each group largest first; a stable sort. */
[[nodiscard]] std::vector<focuskit::DashboardSnapshot::Slice>
sortedSlices(std::vector<focuskit::DashboardSnapshot::Slice> slices);
/** The goal's colour when the bucket has one (colorFromHex), else the category's. */
[[nodiscard]] QColor sliceColor(const focuskit::DashboardSnapshot::Slice &slice);
/** "flag" for a bucket with a colour, else the category's symbol by its name in any case. */
[[nodiscard]] QString sliceSymbol(const focuskit::DashboardSnapshot::Slice &slice);
/** Whole percent of `tracked` (at least 1), halves away from zero: "33". */
[[nodiscard]] qint64 sharePercent(qint64 seconds, qint64 tracked);
/** How many of `total` rows show. */
[[nodiscard]] int visibleRows(int total, bool showingAll);
/** "All 8 categories" or "Show less"; empty when there is no toggle (five rows or fewer). */
[[nodiscard]] QString toggleText(int total, bool showingAll);
/** "All tracked activity · last 30 days". */
[[nodiscard]] QString subtitle(focuskit::DashboardSnapshot::Range range);

} // namespace DonutRules
} // namespace quillmark
