#include "App/Shell/DailyMaintenance.h"

#include "FocusKit/Facade/AppDatabase.h"

#include <algorithm>
#include <chrono>

namespace quillmark {

namespace {
// How often the main thread looks whether the damage check is done; it takes a fraction of a
// second on a large file.
constexpr int checkPollMs = 20;
} // namespace

DailyMaintenance::DailyMaintenance(focuskit::AppDatabase &database, focuskit::Calendar calendar, QObject *parent)
    : QObject(parent)
    , m_database(database)
    , m_calendar(std::move(calendar))
{
    connect(&m_steps, &QTimer::timeout, this, &DailyMaintenance::step);
}

DailyMaintenance::~DailyMaintenance() = default; // the future waits for its check

void DailyMaintenance::start(double now, int retentionDays)
{
    if (isRunning())
        return;
    m_now = now;
    m_retentionDays = retentionDays;
    m_phase = Phase::check;
    m_daysToRollUp.clear();
    m_cutoff.reset();
    m_report = {};
    focuskit::AppDatabase *database = &m_database;
    m_check = std::async(std::launch::async, [database] { database->checkIntact(); });
    m_steps.start(checkPollMs);
}

void DailyMaintenance::step()
{
    try {
        switch (m_phase) {
        case Phase::check:
            if (m_check.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
                return;
            m_check.get(); // passes on the damage it found
            m_daysToRollUp = m_database.maintenanceDays(m_now, m_calendar);
            m_phase = Phase::rollUp;
            m_steps.start(0);
            return;
        case Phase::rollUp:
            if (!m_daysToRollUp.isEmpty()) {
                const qsizetype count = std::min<qsizetype>(rollupDaysPerSlice, m_daysToRollUp.size());
                m_database.completeCategoryDays(m_daysToRollUp.first(count), m_now, m_calendar);
                m_daysToRollUp.remove(0, count);
                return;
            }
            m_cutoff = m_database.finishMaintenance(m_now, m_retentionDays, m_calendar);
            if (!m_cutoff) {
                finish(nullptr);
                return;
            }
            m_phase = Phase::prune;
            return;
        case Phase::prune:
            if (!m_database.pruneOldestDays(*m_cutoff, m_calendar, m_report, daysPerSlice))
                finish(nullptr);
            return;
        }
    } catch (const std::exception &error) {
        finish(&error);
    }
}

void DailyMaintenance::finish(const std::exception *failure)
{
    m_steps.stop();
    if (failure && onFailed)
        onFailed(*failure);
    else if (!failure && onDone)
        onDone(m_report);
    Q_EMIT finished();
}

} // namespace quillmark
