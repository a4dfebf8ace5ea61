#include "App/Dashboard/Cards/RecentListModel.h"

#include "App/Dashboard/Cards/CardList.h"
#include "App/Shared/Text/DateText.h"
#include "App/Shared/Text/DurationFormat.h"
#include "App/Shared/Theme/Palette.h"
#include "App/Shared/Text/ShownName.h"

#include <QCoreApplication>

#include <utility>

namespace quillmark {

QString recentTitle(const focuskit::DashboardSnapshot::Recent &recent)
{
    if (recent.session.title)
        return shownName(*recent.session.title);
    if (recent.goal)
        return shownName(recent.goal->name);
    return QCoreApplication::translate("RecentListModel", "Session");
}

RecentListModel::RecentListModel(QTimeZone zone, QObject *parent)
    : QAbstractListModel(parent)
    , m_zone(std::move(zone))
    , m_shown(this, [](int total) { return tr("Show all %n recent sessions", nullptr, total); }, CardList::foldLimit)
{
}

int RecentListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_recents.size());
}

QVariant RecentListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const auto &recent = m_recents[size_t(index.row())];
    const focuskit::Session &session = recent.session;
    switch (role) {
    case SessionIdRole:
        return session.id;
    case TitleRole:
        return recentTitle(recent);
    case HasGoalRole:
        return recent.goal.has_value();
    case GoalColorRole:
        return recent.goal ? colorFromHex(recent.goal->colorHex) : QColor(Qt::transparent);
    case StartTextRole:
        return DateText::weekdayDayMonthTime(session.startedAt, m_zone);
    case LoggedAfterRole:
        return session.source == focuskit::SessionSource::suggested;
    case FocusedTextRole:
        return formatCompactDuration(double(CardList::focusedSeconds(session)));
    case PercentTextRole:
        return CardList::focusedPercentText(session);
    case SegmentsRole:
        return QVariant::fromValue(QList<focuskit::Segment>(recent.timeline.begin(), recent.timeline.end()));
    case ShowsDividerRole:
        return session.id != m_recents.back().session.id;
    default:
        return {};
    }
}

QHash<int, QByteArray> RecentListModel::roleNames() const
{
    return {
        {SessionIdRole, "sessionId"},
        {TitleRole, "title"},
        {HasGoalRole, "hasGoal"},
        {GoalColorRole, "goalColor"},
        {StartTextRole, "startText"},
        {LoggedAfterRole, "loggedAfter"},
        {FocusedTextRole, "focusedText"},
        {PercentTextRole, "percentText"},
        {SegmentsRole, "segments"},
        {ShowsDividerRole, "showsDivider"},
    };
}

void RecentListModel::setRecents(std::vector<focuskit::DashboardSnapshot::Recent> recents)
{
    if (recents == m_recents)
        return;
    const bool wasEmpty = m_recents.empty();
    beginResetModel();
    m_recents = std::move(recents);
    endResetModel();
    if (m_recents.empty() != wasEmpty)
        Q_EMIT recentsChanged();
}

void RecentListModel::setZone(const QTimeZone &zone)
{
    if (std::exchange(m_zone, zone) != zone && !m_recents.empty())
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), {StartTextRole});
}

} // namespace quillmark
