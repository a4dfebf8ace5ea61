#pragma once

#include "FocusKit/Rollups/Calendar.h"
#include "FocusKit/Rollups/RetentionPruner.h"

#include <QObject>
#include <QTimer>

#include <exception>
#include <functional>
#include <future>
#include <optional>

namespace focuskit {
class AppDatabase;
}

namespace quillmark {

/**
 * One run of the daily maintenance, in steps that never hold the main thread long, whatever the
 * history: the damage check reads the whole file on a worker thread over a connection of its own;
 * then one write completes the rollups and scores; then old raw activity goes a few days per
 * write, one write per turn of the event loop, so input, repaints and tracking go on in between.
 * A damaged file stops the run before anything is written.
 *
 * Main thread. The database must outlive it; destroying it waits for a running check.
 */
class DailyMaintenance : public QObject
{
    Q_OBJECT

public:
    /** Days pruned per write: a day of heavy use is a few thousand rows, some milliseconds. */
    static constexpr int daysPerSlice = 7;

    DailyMaintenance(focuskit::AppDatabase &database, focuskit::Calendar calendar, QObject *parent = nullptr);
    ~DailyMaintenance() override;

    /** Called when a run ends: with its report, or with what stopped it (a damaged file is a
        DatabaseError with `isDamage()`). */
    std::function<void(const focuskit::RetentionPruner::Report &)> onDone;
    std::function<void(const std::exception &)> onFailed;

    /** Starts a run for `now`, keeping `retentionDays` of raw activity (0: all); nothing while one runs. */
    void start(double now, int retentionDays);
    [[nodiscard]] bool isRunning() const { return m_steps.isActive(); }

Q_SIGNALS:
    /** After onDone or onFailed. */
    void finished();

private:
    void step();
    void finish(const std::exception *failure);

    focuskit::AppDatabase &m_database;
    focuskit::Calendar m_calendar;
    double m_now = 0;
    int m_retentionDays = 0;
    std::future<void> m_check;
    std::optional<double> m_cutoff;
    focuskit::RetentionPruner::Report m_report;
    QTimer m_steps;
};

} // namespace quillmark
