#pragma once

#include "FocusKit/Rollups/Calendar.h"
#include "FocusKit/Rollups/RetentionPruner.h"

#include <QObject>
#include <QStringList>
#include <QThread>

#include <exception>
#include <functional>
#include <optional>

namespace focuskit {
class AppDatabase;
}

namespace quillmark {

/**
 * One run of the daily maintenance, off the main thread and in steps that never hold the database
 * long, whatever the history: the damage check reads the whole file over a connection of its own;
 * then the category rollups of the past days are completed a month of days per write (on a file
 * never maintained that is every day it holds), one write records the scores and the run, and old
 * raw activity goes a few days per write. Every step runs on a worker thread of its own, one after
 * the other; between two steps the connection is free, so the main thread's reads and writes
 * (tracking, the live outcome) wait for one step at most, and the main thread itself only hands
 * out the next step. A damaged file stops the run before anything is written.
 *
 * Main thread. The database must outlive it; destroying it waits for the step in progress.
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
    [[nodiscard]] bool isRunning() const { return m_running; }
    /** The calendar of the next run. */
    void setCalendar(const focuskit::Calendar &calendar) { m_calendar = calendar; }

Q_SIGNALS:
    /** After onDone or onFailed. */
    void finished();

private:
    enum class Step { check, findDays, rollUp, finishRun, prune };

    /** Runs `step`'s work on the worker, then stepDone() here with what it threw. */
    void run(Step step, std::function<void()> work);
    void stepDone(Step step, std::exception_ptr failure);
    void rollUpOrFinish();
    void prune();
    void finish(std::exception_ptr failure);

    focuskit::AppDatabase &m_database;
    focuskit::Calendar m_calendar;
    bool m_running = false;
    // What a run knows; written by a step's work on the worker and read here once the step is
    // done (the queued call that says so orders the two).
    double m_now = 0;
    int m_retentionDays = 0;
    focuskit::Calendar m_runCalendar;
    QStringList m_daysToRollUp;
    std::optional<double> m_cutoff;
    focuskit::RetentionPruner::Report m_report;
    bool m_moreToPrune = false;
    QThread m_thread;
    QObject *m_worker = nullptr; // lives on m_thread
};

} // namespace quillmark
