#include "App/Shell/Maintenance/DailyMaintenance.h"

#include "FocusKit/Facade/AppDatabase.h"

#include <algorithm>

namespace quillmark {

DailyMaintenance::DailyMaintenance(focuskit::AppDatabase &database, focuskit::Calendar calendar, QObject *parent)
    : QObject(parent)
    , m_database(database)
    , m_calendar(std::move(calendar))
    , m_worker(new QObject)
{
    m_thread.setObjectName(QStringLiteral("app.quillmark.maintenance"));
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
}

DailyMaintenance::~DailyMaintenance()
{
    // the step in progress ends first; what it would report back is dropped with this object
    m_thread.quit();
    m_thread.wait();
}

void DailyMaintenance::start(double now, int retentionDays)
{
    if (m_running)
        return;
    m_running = true;
    m_now = now;
    m_retentionDays = retentionDays;
    m_runCalendar = m_calendar;
    m_daysToRollUp.clear();
    m_cutoff.reset();
    m_report = {};
    // over a connection of its own: the main thread's reads and writes go on meanwhile
    run(Step::check, [this] { m_database.checkIntact(); });
}

void DailyMaintenance::run(Step step, std::function<void()> work)
{
    QMetaObject::invokeMethod(m_worker, [this, step, work = std::move(work)] {
        std::exception_ptr failure;
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        QMetaObject::invokeMethod(this, [this, step, failure] { stepDone(step, failure); }, Qt::QueuedConnection);
    }, Qt::QueuedConnection);
}

void DailyMaintenance::stepDone(Step step, std::exception_ptr failure)
{
    if (failure) {
        finish(failure);
        return;
    }
    switch (step) {
    case Step::check:
        run(Step::findDays, [this] { m_daysToRollUp = m_database.maintenanceDays(m_now, m_runCalendar); });
        return;
    case Step::findDays:
    case Step::rollUp:
        rollUpOrFinish();
        return;
    case Step::finishRun:
        if (m_cutoff)
            prune();
        else
            finish(nullptr);
        return;
    case Step::prune:
        if (m_moreToPrune)
            prune();
        else
            finish(nullptr);
        return;
    }
}

void DailyMaintenance::rollUpOrFinish()
{
    if (!m_daysToRollUp.isEmpty()) {
        const qsizetype count = std::min<qsizetype>(rollupDaysPerSlice, m_daysToRollUp.size());
        const QStringList days = m_daysToRollUp.first(count);
        m_daysToRollUp.remove(0, count);
        run(Step::rollUp, [this, days] { m_database.completeCategoryDays(days, m_now, m_runCalendar); });
        return;
    }
    run(Step::finishRun, [this] { m_cutoff = m_database.finishMaintenance(m_now, m_retentionDays, m_runCalendar); });
}

void DailyMaintenance::prune()
{
    run(Step::prune, [this] { m_moreToPrune = m_database.pruneOldestDays(*m_cutoff, m_runCalendar, m_report, daysPerSlice); });
}

void DailyMaintenance::finish(std::exception_ptr failure)
{
    m_running = false;
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception &error) {
            if (onFailed)
                onFailed(error);
        }
    } else if (onDone) {
        onDone(m_report);
    }
    Q_EMIT finished();
}

} // namespace quillmark
