#include "App/Shell/Models/DashboardModel.h"

#include "FocusKit/Facade/AppDatabase.h"
#include "FocusKit/Records/EnumText.h"
#include "FocusKit/Rollups/CalendarDay.h"
#include "App/Shared/Text/StorageFailure.h"

#include <QMetaObject>

namespace quillmark {

DashboardModel::DashboardModel(focuskit::AppDatabase &database, focuskit::Calendar calendar, QObject *parent)
    : QObject(parent)
    , m_database(database)
    , m_calendar(calendar)
    , m_cargo(database, std::move(calendar))
{
    reload();
}

void DashboardModel::setRange(Range range)
{
    if (range != m_range) {
        m_range = range;
        Q_EMIT rangeChanged();
    }
    reload();
}

QString DashboardModel::rangeText() const
{
    return focuskit::toString(m_range);
}

void DashboardModel::setRangeText(const QString &text)
{
    if (const std::optional<Range> range = focuskit::parseEnum<Range>(text))
        setRange(*range);
}

void DashboardModel::setLastError(const std::optional<QString> &error)
{
    if (error == m_lastError)
        return;
    m_lastError = error;
    Q_EMIT lastErrorChanged();
}

void DashboardModel::requestReload()
{
    if (!m_readThisPass)
        reload();
}

void DashboardModel::reload()
{
    if (!m_readThisPass) {
        m_readThisPass = true;
        QMetaObject::invokeMethod(this, [this] { m_readThisPass = false; }, Qt::QueuedConnection);
    }
    try {
        m_snapshot = m_database.dashboardSnapshot(m_range, m_database.now(), m_calendar);
        Q_EMIT snapshotChanged();
        setLastError(std::nullopt);
    } catch (const std::exception &error) {
        setLastError(StorageFailure::report(StorageAction::loadDashboard, error));
    }
    m_cargo.reload(m_snapshot ? m_snapshot->running : std::nullopt);
}

void DashboardModel::refreshIfStale(const std::optional<QString> &runningId, double now)
{
    if (m_lastError || !m_snapshot)
        return;
    const std::optional<QString> snapshotRunningId =
        m_snapshot->running ? std::optional<QString>(m_snapshot->running->id) : std::nullopt;
    if (snapshotRunningId != runningId
        || focuskit::CalendarDay::dateOf(m_snapshot->generatedAt, m_calendar)
            != focuskit::CalendarDay::dateOf(now, m_calendar))
        reload();
}

} // namespace quillmark
