#include "App/Shell/Models/DashboardModel.h"

#include "FocusKit/Facade/AppDatabase.h"
#include "FocusKit/Facade/DashboardReader.h"
#include "FocusKit/Records/EnumText.h"
#include "FocusKit/Rollups/CalendarDay.h"
#include "App/Shared/Text/StorageFailure.h"

#include <QMetaObject>

#include <stdexcept>

namespace quillmark {

DashboardModel::DashboardModel(focuskit::AppDatabase &database, focuskit::Calendar calendar, QObject *parent)
    : DashboardModel(database, std::move(calendar), std::nullopt, parent)
{
    reload();
}

DashboardModel::DashboardModel(focuskit::AppDatabase &database, focuskit::Calendar calendar,
                               focuskit::DashboardSnapshot shown, QObject *parent)
    : DashboardModel(database, std::move(calendar), std::optional(std::move(shown)), parent)
{
    // the cargo is read with the first snapshot this model reads, after the window's first frame
    m_range = m_snapshot->range;
    m_borrowed = true;
}

DashboardModel::DashboardModel(focuskit::AppDatabase &database, focuskit::Calendar calendar,
                               std::optional<focuskit::DashboardSnapshot> shown, QObject *parent)
    : QObject(parent)
    , m_database(database)
    , m_calendar(calendar)
    , m_cargo(database, std::move(calendar))
    , m_snapshot(std::move(shown))
    , m_worker(new QObject)
    , m_reader(std::make_unique<focuskit::DashboardReader>(database))
{
    m_thread.setObjectName(QStringLiteral("app.quillmark.dashboard"));
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
}

DashboardModel::~DashboardModel()
{
    // the snapshot being built ends first; its result is dropped with this object
    m_thread.quit();
    m_thread.wait();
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

void DashboardModel::setCalendar(const focuskit::Calendar &calendar)
{
    m_calendar = calendar;
    m_cargo.setCalendar(calendar);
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
    m_borrowed = false;
    if (!m_readThisPass) {
        m_readThisPass = true;
        QMetaObject::invokeMethod(this, [this] { m_readThisPass = false; }, Qt::QueuedConnection);
    }
    if (m_building)
        m_buildAgain = true;
    else
        build();
}

void DashboardModel::build()
{
    m_building = true;
    QMetaObject::invokeMethod(
        m_worker,
        // Asked here, on the thread that lets go of the file: a file let go of is read no more, and
        // the shared connection then throws why at once.
        [this, range = m_range, now = m_database.now(), calendar = m_calendar,
         fileLetGo = m_database.writer().isClosed()] {
            std::optional<focuskit::DashboardSnapshot> snapshot;
            std::exception_ptr failure;
            try {
                snapshot = fileLetGo ? m_database.dashboardSnapshot(range, now, calendar)
                                     : m_reader->snapshot(range, now, calendar);
            } catch (...) {
                failure = std::current_exception();
            }
            QMetaObject::invokeMethod(
                this, [this, snapshot = std::move(snapshot), failure]() mutable { built(std::move(snapshot), failure); },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void DashboardModel::built(std::optional<focuskit::DashboardSnapshot> snapshot, std::exception_ptr failure)
{
    m_building = false;
    if (m_buildAgain) {
        // the range, the calendar or the data changed meanwhile: only the newer load is shown
        m_buildAgain = false;
        build();
        return;
    }
    if (snapshot) {
        m_snapshot = std::move(snapshot);
        Q_EMIT snapshotChanged();
        setLastError(std::nullopt);
    } else {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception &error) {
            setLastError(StorageFailure::report(StorageAction::loadDashboard, error));
        } catch (...) {
            setLastError(StorageFailure::report(StorageAction::loadDashboard, std::runtime_error("unknown failure")));
        }
    }
    m_cargo.reload(m_snapshot ? m_snapshot->running : std::nullopt);
    Q_EMIT loaded();
}

void DashboardModel::refreshIfStale(const std::optional<QString> &runningId, double now)
{
    // While a load is on its way the shown snapshot is stale by nature: asking again would throw
    // that load away, and a load longer than a tick would never be shown. The next tick after it
    // looks again.
    if (!m_building && !m_lastError && m_snapshot && !isCurrent(runningId, now))
        reload();
}

bool DashboardModel::isCurrent(const std::optional<QString> &runningId, double now) const
{
    if (!m_snapshot)
        return false;
    const std::optional<QString> snapshotRunningId =
        m_snapshot->running ? std::optional<QString>(m_snapshot->running->id) : std::nullopt;
    return snapshotRunningId == runningId
           && focuskit::CalendarDay::dateOf(m_snapshot->generatedAt, m_calendar)
                  == focuskit::CalendarDay::dateOf(now, m_calendar);
}

} // namespace quillmark
