#pragma once

#include "FocusKit/Rollups/Calendar.h"
#include "FocusKit/Rollups/RetentionPruner.h"

#include <QObject>
#include <QStringList>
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
 * then the category rollups of the past days are completed a month of days per write (on a file
 * never maintained that is every day it holds), one write records the scores and the run, and old
 * raw activity goes a few days per write; one write per turn of the event loop, so input, repaints
 * and tracking go on in between.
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
    /** Days rolled up per write: rebuilding a day's rollups reads its intervals once, well under
        a millisecond for a day of heavy use. */
    static constexpr int rollupDaysPerSlice = 31;

    DailyMaintenance(focuskit::AppDatabase &database, focuskit::Calendar calendar, QObject *parent = nullptr);
    ~DailyMaintenance() override;

    /** Called when a run ends: with its report, or with what stopped it (a damaged file is a
        DatabaseError with `isDamage()`). */
    std::function<void(const focuskit::RetentionPruner::Report &)> onDone;
    std::function<void(const std::exception &)> onFailed;

    /** Starts a run for `now`, keeping `retentionDays` of raw activity (0: all); nothing while one runs. */
    void start(double now, int retentionDays);
    [[nodiscard]] bool isRunning() const { return m_steps.isActive(); }
    /** The calendar of the next run. */
    void setCalendar(const focuskit::Calendar &calendar) { m_calendar = calendar; }

Q_SIGNALS:
    /** After onDone or onFailed. */
    void finished();

private:
    enum class Phase { check, rollUp, prune };

    void step();
    void finish(const std::exception *failure);

    focuskit::AppDatabase &m_database;
    focuskit::Calendar m_calendar;
    double m_now = 0;
    int m_retentionDays = 0;
    Phase m_phase = Phase::check;
    std::future<void> m_check;
    QStringList m_daysToRollUp;
    std::optional<double> m_cutoff;
    focuskit::RetentionPruner::Report m_report;
    QTimer m_steps;
};

} // namespace quillmark
