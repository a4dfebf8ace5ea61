#pragma once

#include "FocusKit/Rollups/Calendar.h"

#include <QString>

#include <optional>
#include <vector>

namespace focuskit {

class Connection;

/** Sums of the stored day rollups over a closed range of day keys, for one goal or for the
    all-goals rows. Runs on the caller's connection inside its read or write; database errors are
    passed on unchanged. */
namespace RangeQuery {

struct Totals
{
    qint64 focused = 0; // seconds
    qint64 logged = 0; // seconds: focused plus drift
    qint64 drift = 0; // seconds
    qint64 sessions = 0;
    qint64 interruptions = 0;
    qint64 longestFocus = 0; // seconds: the largest of the days, not a sum

    /** focused / logged, or 0 when nothing was logged. */
    [[nodiscard]] double quality() const { return logged > 0 ? double(focused) / double(logged) : 0.0; }

    bool operator==(const Totals &) const = default;

    /** All zero: the totals shown before anything was read. */
    static const Totals zero;
};

inline const Totals Totals::zero{};

/** One day of a chart. */
struct Point
{
    QString day;
    qint64 focused = 0; // seconds
    qint64 logged = 0; // seconds

    bool operator==(const Point &) const = default;
};

/** Totals of the days from `firstDay` through `lastDay` (both included; keys compare as text):
    the rows of `goalId`, or the all-goals rows without one. No rows, or a first key after the
    last, gives all zeros. */
[[nodiscard]] Totals totals(const QString &firstDay, const QString &lastDay, const std::optional<QString> &goalId,
                            Connection &db);

/** One point per calendar day from the day of `first` through the day of `last`; days without a
    row are zero. */
[[nodiscard]] std::vector<Point> points(double first, double last, const std::optional<QString> &goalId,
                                        const Calendar &calendar, Connection &db);

} // namespace RangeQuery
} // namespace focuskit
