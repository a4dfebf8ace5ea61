#pragma once

#include "FocusKit/Rollups/RangeQuery.h"

#include <QColor>
#include <QString>

#include <optional>
#include <vector>

namespace quillmark {

/** The figures of the today strip, from today's totals (finished sessions only). */
namespace TodayStrip {

struct Tile
{
    QString label;
    QString value;
    QColor color;
    /** Empty for no detail line. */
    QString detail;

    friend bool operator==(const Tile &, const Tile &) = default;
};

/** focused ÷ logged × 100 rounded half away from zero, then "%" (not capped); "–" when less than
    a second is logged. */
[[nodiscard]] QString qualityText(const focuskit::RangeQuery::Totals &totals);

/** "1 interruption", "3 interruptions"; empty for none. */
[[nodiscard]] QString interruptionsText(qint64 interruptions);

/** Focused, Logged, Focus quality, Sessions and Drift, left to right. */
[[nodiscard]] std::vector<Tile> tiles(const focuskit::RangeQuery::Totals &totals);

/** The bar's green share: focused ÷ logged clamped to 0…1, 0 when nothing is logged. */
[[nodiscard]] double barFraction(const focuskit::RangeQuery::Totals &totals);

/** The bar's track: rose at 0.35 opacity when time is logged, else the grey rule. */
[[nodiscard]] QColor barTrackColor(const focuskit::RangeQuery::Totals &totals);

/** "Plus the session in progress, once it ends" while a session runs, else empty. */
[[nodiscard]] QString subtitle(bool running);

} // namespace TodayStrip
} // namespace quillmark
