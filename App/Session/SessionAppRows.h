#pragma once

#include "FocusKit/Focus/Segment.h"

#include <QString>

#include <optional>
#include <span>
#include <vector>

namespace quillmark {

/** One app or website of a session report: where its focused and drift time went. */
struct SessionAppRow {
    QString id; // the target identity key: "site:" + host, else "app:" + bundle id, app name or "unknown"
    std::optional<QString> bundleId; // of the first segment that made the row
    std::optional<QString> host;
    QString label;
    double focused = 0;
    double drift = 0;
    int visits = 0;

    [[nodiscard]] double total() const { return focused + drift; }
    /** The green share of the row's bar; 0 without time. */
    [[nodiscard]] double focusedFraction() const { return total() > 0 ? focused / total() : 0; }
    /** "3 visits · 12m focused · 45s drift". */
    [[nodiscard]] QString detailText() const;
    /** "Editor: 3m 07s focused, 0m 45s drift". */
    [[nodiscard]] QString hoverText() const;

    bool operator==(const SessionAppRow &) const = default;
};

namespace SessionAppRows {

/**
 * The rows of a timeline: idle segments skipped, the rest grouped by identity key (a browser on a
 * site counts as the site), largest focused + drift first, equal sums by key in plain text order.
 * A segment too short to be a visit (focuskit::Visit) adds its seconds to its row but no visit, and
 * a row without a visit is left out.
 */
[[nodiscard]] std::vector<SessionAppRow> build(std::span<const focuskit::Segment> segments);

/** The toggle below the rows that lists them all: "Show all 7 apps & websites". */
[[nodiscard]] QString showAllText(int rowCount);

} // namespace SessionAppRows
} // namespace quillmark
