#pragma once

#include "FocusKit/Analytics/DashboardSnapshot.h"

#include <QColor>
#include <QString>

#include <optional>
#include <span>
#include <vector>

namespace quillmark {

/** The rules of the apps and websites card: which entries show in which order, and their texts. */
namespace InsightsActivity {

using Activity = focuskit::DashboardSnapshot::Activity;

enum class Filter { all, apps, sites };

/** "All", "Apps", "Websites": the chips' labels. */
[[nodiscard]] QString filterText(Filter filter);
[[nodiscard]] std::optional<Filter> parseFilter(const QString &text);

/**
 * The positions in `activities` of the entries that pass `filter` and contain the trimmed `query`
 * in their label (letter case ignored; an empty query passes all), largest key first: drift with
 * `sortByDrift`, else focused + drift. Equal keys go by id in ordinary text order; `composedIds`
 * holds each entry's id already composed (TextOrder::composed), in the same order.
 */
[[nodiscard]] std::vector<qsizetype> visibleIndexes(std::span<const Activity> activities,
                                                    std::span<const QString> composedIds, const QString &query,
                                                    Filter filter, bool sortByDrift);

/** The entries visibleIndexes picks, in its order. */
[[nodiscard]] std::vector<Activity> visibleActivities(std::span<const Activity> activities, const QString &query,
                                                      Filter filter, bool sortByDrift);

/** The largest focused + drift over all entries, shown or not; 1 without entries. */
[[nodiscard]] qint64 rowMaximum(std::span<const Activity> activities);

/** The list's height: 55 a row, at most 220 (compact) or 330. */
[[nodiscard]] double listHeight(qsizetype visibleCount, bool compact);

/** The search field's width: 140 compact, else 190. */
[[nodiscard]] double searchFieldWidth(bool compact);

/** The bar's fill over its 60-point track: total × 60 ÷ max(maximum, 1). */
[[nodiscard]] double barWidth(qint64 total, qint64 maximum);

/** A focused or drift cell: "—" for 0 seconds, else the compact duration. */
[[nodiscard]] QString valueText(qint64 seconds);

/** The drift cell's colour: rose from one second on, else grey. */
[[nodiscard]] QColor driftColor(qint64 driftSeconds);

/** "Website · 3 sessions", "App · 1 session". */
[[nodiscard]] QString captionText(const Activity &activity);

/** "label · 12m 05s focused · 0m 30s drift". */
[[nodiscard]] QString toolTipText(const Activity &activity);

/** "Finished sessions · last 30 days". */
[[nodiscard]] QString subtitle(focuskit::DashboardSnapshot::Range range);

/** What the body shows when no entry is visible: a symbol, a title and a hint. */
struct EmptyState
{
    QString symbol;
    QString title;
    QString hint;

    friend bool operator==(const EmptyState &, const EmptyState &) = default;
};

/** The grid and "Your work will take shape here." without entries, else the magnifier and
    "No matching apps or websites.". */
[[nodiscard]] EmptyState emptyState(bool hasActivities);

} // namespace InsightsActivity
} // namespace quillmark
