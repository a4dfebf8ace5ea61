#include "App/Dashboard/Cards/InsightsActivityListModel.h"

#include "App/Shared/Text/DurationFormat.h"
#include "App/Shared/Text/ShownName.h"
#include "FocusKit/Focus/TextOrder.h"

namespace quillmark {

using namespace InsightsActivity;

InsightsActivityListModel::InsightsActivityListModel(bool compact, QObject *parent)
    : QAbstractListModel(parent)
    , m_compact(compact)
{
}

int InsightsActivityListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_visible.size());
}

QVariant InsightsActivityListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Activity &activity = m_activities[size_t(m_visible[size_t(index.row())])];
    switch (role) {
    case ActivityIdRole:
        return activity.id;
    case LabelRole:
        return shownName(activity.label);
    case BundleIdRole:
        return activity.bundleId.value_or(QString());
    case HostRole:
        return activity.host.value_or(QString());
    case CaptionRole:
        return captionText(activity);
    case FocusedTextRole:
        return valueText(activity.focusedSeconds);
    case DriftTextRole:
        return valueText(activity.driftSeconds);
    case DriftColorRole:
        return driftColor(activity.driftSeconds);
    case TotalTextRole:
        return formatCompactDuration(double(activity.totalSeconds()));
    case BarWidthRole:
        return barWidth(activity.totalSeconds(), m_maximum);
    case ToolTipRole:
        return toolTipText(activity);
    default:
        return {};
    }
}

QHash<int, QByteArray> InsightsActivityListModel::roleNames() const
{
    return {
        {ActivityIdRole, "activityId"},
        {LabelRole, "label"},
        {BundleIdRole, "bundleId"},
        {HostRole, "host"},
        {CaptionRole, "caption"},
        {FocusedTextRole, "focusedText"},
        {DriftTextRole, "driftText"},
        {DriftColorRole, "driftColor"},
        {TotalTextRole, "totalText"},
        {BarWidthRole, "barWidth"},
        {ToolTipRole, "toolTip"},
    };
}

void InsightsActivityListModel::setActivities(std::vector<Activity> activities, Range range)
{
    if (range != m_range) {
        m_range = range;
        Q_EMIT rangeChanged();
    }
    if (activities == m_activities)
        return;
    m_activities = std::move(activities);
    m_composedIds.clear();
    m_composedIds.reserve(m_activities.size());
    for (const Activity &activity : m_activities)
        m_composedIds.push_back(focuskit::TextOrder::composed(activity.id));
    m_maximum = rowMaximum(m_activities);
    refilter(true);
    Q_EMIT activitiesChanged();
}

void InsightsActivityListModel::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    refilter(false);
    Q_EMIT queryChanged();
}

void InsightsActivityListModel::setFilter(Filter filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    refilter(false);
    Q_EMIT filterChanged();
}

void InsightsActivityListModel::setFilterText(const QString &text)
{
    if (const std::optional<Filter> filter = parseFilter(text))
        setFilter(*filter);
}

QStringList InsightsActivityListModel::filters()
{
    return {InsightsActivity::filterText(Filter::all), InsightsActivity::filterText(Filter::apps),
            InsightsActivity::filterText(Filter::sites)};
}

void InsightsActivityListModel::setSortByDrift(bool sortByDrift)
{
    if (sortByDrift == m_sortByDrift)
        return;
    m_sortByDrift = sortByDrift;
    refilter(false);
    Q_EMIT sortByDriftChanged();
}

QString InsightsActivityListModel::sortText() const
{
    return m_sortByDrift ? tr("Most drift") : tr("Most used");
}

QString InsightsActivityListModel::usedText() const
{
    return tr("%1 used").arg(m_activities.size());
}

QString InsightsActivityListModel::shownText() const
{
    return tr("%1 shown · away time excluded").arg(m_visible.size());
}

double InsightsActivityListModel::listHeight() const
{
    return InsightsActivity::listHeight(qsizetype(m_visible.size()), m_compact);
}

QStringList InsightsActivityListModel::visibleIds() const
{
    QStringList ids;
    for (const qsizetype i : m_visible)
        ids << m_activities[size_t(i)].id;
    return ids;
}

void InsightsActivityListModel::refilter(bool activitiesReplaced)
{
    std::vector<qsizetype> visible = visibleIndexes(m_activities, m_composedIds, m_query, m_filter, m_sortByDrift);
    if (!activitiesReplaced && visible == m_visible)
        return;
    const size_t countBefore = m_visible.size();
    beginResetModel();
    m_visible = std::move(visible);
    endResetModel();
    if (activitiesReplaced || m_visible.size() != countBefore)
        Q_EMIT visibleChanged();
}

} // namespace quillmark
