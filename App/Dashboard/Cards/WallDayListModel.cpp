#include "App/Dashboard/Cards/WallDayListModel.h"

#include "App/Dashboard/Cards/WeekWall.h"

#include <QVariantMap>

#include <algorithm>

namespace quillmark {

WallDayListModel::WallDayListModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_summary(WeekWall::summaryText({}))
{
}

int WallDayListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_days.size());
}

QVariant WallDayListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const auto &day = m_days[size_t(index.row())];
    switch (role) {
    case DayKeyRole:
        return day.day;
    case IsTodayRole:
        return day.isToday;
    case HasSessionsRole:
        return !day.sessions.empty();
    case FocusedTextRole:
        return WeekWall::dayFocusedText(day);
    case LabelTextRole:
        return WeekWall::dayLabelText(day);
    case CubesRole: {
        QVariantList cubes;
        const size_t shown = std::min(day.sessions.size(), size_t(WeekWall::maxVisible));
        for (size_t i = 0; i < shown; ++i) {
            cubes.append(QVariantMap{
                {QStringLiteral("sessionId"), day.sessions[i].id},
                {QStringLiteral("helpText"), WeekWall::cubeHelpText(day.sessions[i])},
                {QStringLiteral("lift"), WeekWall::cubeLift(WeekWall::cubeWidth, int(i))},
            });
        }
        return cubes;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> WallDayListModel::roleNames() const
{
    return {
        {DayKeyRole, "dayKey"},
        {IsTodayRole, "isToday"},
        {HasSessionsRole, "hasSessions"},
        {FocusedTextRole, "focusedText"},
        {LabelTextRole, "labelText"},
        {CubesRole, "cubes"},
    };
}

double WallDayListModel::cubeWidth()
{
    return WeekWall::cubeWidth;
}

double WallDayListModel::cubeHeight()
{
    return WeekWall::cubeHeightRatio * WeekWall::cubeWidth;
}

double WallDayListModel::cubeAreaHeight()
{
    return WeekWall::cubeAreaHeight(WeekWall::cubeWidth, WeekWall::maxVisible);
}

void WallDayListModel::setDays(std::vector<focuskit::DashboardSnapshot::WallDay> days)
{
    if (days == m_days)
        return;
    beginResetModel();
    m_days = std::move(days);
    m_summary = WeekWall::summaryText(m_days);
    endResetModel();
    Q_EMIT daysChanged();
}

} // namespace quillmark
