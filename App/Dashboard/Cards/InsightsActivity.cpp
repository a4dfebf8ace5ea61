#include "App/Dashboard/Cards/InsightsActivity.h"

#include "App/Shared/Text/CountText.h"
#include "App/Shared/Text/DurationFormat.h"
#include "App/Shared/Theme/Palette.h"
#include "App/Shared/Text/ShownName.h"
#include "FocusKit/Focus/TextOrder.h"

#include <QCoreApplication>

#include <algorithm>

namespace quillmark::InsightsActivity {

namespace {

QString translated(const char *text, int count = -1)
{
    return QCoreApplication::translate("InsightsActivity", text, nullptr, count);
}

bool passesFilter(const Activity &activity, Filter filter)
{
    switch (filter) {
    case Filter::all:
        return true;
    case Filter::apps:
        return !activity.host.has_value();
    case Filter::sites:
        return activity.host.has_value();
    }
    return true;
}

} // namespace

QString filterText(Filter filter)
{
    switch (filter) {
    case Filter::all:
        return translated("All");
    case Filter::apps:
        return translated("Apps");
    case Filter::sites:
        return translated("Websites");
    }
    return {};
}

std::optional<Filter> parseFilter(const QString &text)
{
    for (const Filter filter : {Filter::all, Filter::apps, Filter::sites})
        if (filterText(filter) == text)
            return filter;
    return std::nullopt;
}

std::vector<qsizetype> visibleIndexes(std::span<const Activity> activities, std::span<const QString> composedIds,
                                      const QString &query, Filter filter, bool sortByDrift)
{
    Q_ASSERT(activities.size() == composedIds.size());
    // QString::trimmed drops every Unicode white space, newlines included
    const QString needle = query.trimmed();
    std::vector<qsizetype> kept;
    kept.reserve(activities.size());
    for (size_t i = 0; i < activities.size(); ++i) {
        const Activity &activity = activities[i];
        if (passesFilter(activity, filter)
            && (needle.isEmpty() || activity.label.contains(needle, Qt::CaseInsensitive)))
            kept.push_back(qsizetype(i));
    }
    const auto key = [&](qsizetype i) {
        const Activity &activity = activities[size_t(i)];
        return sortByDrift ? activity.driftSeconds : activity.totalSeconds();
    };
    std::sort(kept.begin(), kept.end(), [&](qsizetype a, qsizetype b) {
        const qint64 keyA = key(a);
        const qint64 keyB = key(b);
        if (keyA != keyB)
            return keyA > keyB;
        return focuskit::TextOrder::compareComposed(composedIds[size_t(a)], composedIds[size_t(b)]) < 0;
    });
    return kept;
}

std::vector<Activity> visibleActivities(std::span<const Activity> activities, const QString &query, Filter filter,
                                        bool sortByDrift)
{
    std::vector<QString> ids;
    ids.reserve(activities.size());
    for (const Activity &activity : activities)
        ids.push_back(focuskit::TextOrder::composed(activity.id));
    std::vector<Activity> visible;
    for (const qsizetype i : visibleIndexes(activities, ids, query, filter, sortByDrift))
        visible.push_back(activities[size_t(i)]);
    return visible;
}

qint64 rowMaximum(std::span<const Activity> activities)
{
    if (activities.empty())
        return 1;
    qint64 maximum = activities.front().totalSeconds();
    for (const Activity &activity : activities)
        maximum = std::max(maximum, activity.totalSeconds());
    return maximum;
}

double listHeight(qsizetype visibleCount, bool compact)
{
    return std::min(55.0 * double(visibleCount), compact ? 220.0 : 330.0);
}

double searchFieldWidth(bool compact)
{
    return compact ? 140 : 190;
}

double barWidth(qint64 total, qint64 maximum)
{
    return double(total) * 60 / double(std::max<qint64>(maximum, 1));
}

QString valueText(qint64 seconds)
{
    return seconds == 0 ? QStringLiteral("—") : formatCompactDuration(double(seconds));
}

QColor driftColor(qint64 driftSeconds)
{
    return driftSeconds >= 1 ? Palette::driftText : Palette::textSecondary;
}

QString captionText(const Activity &activity)
{
    const QString kind = activity.host ? translated("Website") : translated("App");
    return kind + QStringLiteral(" · ") + countText("InsightsActivity", "%n session", "%n sessions", activity.sessions);
}

QString toolTipText(const Activity &activity)
{
    return translated("%1 · %2 focused · %3 drift")
        .arg(shownName(activity.label), formatMinutesSeconds(double(activity.focusedSeconds)),
             formatMinutesSeconds(double(activity.driftSeconds)));
}

QString subtitle(focuskit::DashboardSnapshot::Range range)
{
    return translated("Finished sessions · last %n days", focuskit::DashboardSnapshot::days(range));
}

EmptyState emptyState(bool hasActivities)
{
    if (!hasActivities)
        return {QStringLiteral("square.grid.2x2"), translated("Your work will take shape here."),
                translated("Finish a session to see where your time went.")};
    return {QStringLiteral("magnifyingglass"), translated("No matching apps or websites."),
            translated("Try another search or switch the filter.")};
}

} // namespace quillmark::InsightsActivity
