#pragma once

#include "FocusKit/Analytics/ContextRanker.h"
#include "FocusKit/Analytics/DashboardSnapshot.h"
#include "FocusKit/Analytics/SuggestedSessions.h"
#include "FocusKit/Records/ActivityInterval.h"
#include "FocusKit/Records/FocusRun.h"
#include "FocusKit/Records/Goal.h"
#include "FocusKit/Records/GoalState.h"
#include "FocusKit/Focus/SessionOutcome.h"
#include "FocusKit/Records/Session.h"
#include "FocusKit/Records/SessionEndReason.h"
#include "FocusKit/Records/WorkTarget.h"
#include "FocusKit/Rollups/Calendar.h"
#include "FocusKit/Rollups/RangeQuery.h"
#include "FocusKit/Rollups/RetentionPruner.h"
#include "FocusKit/Rollups/TargetRuleCache.h"
#include "FocusKit/Base/Clock.h"
#include "FocusKit/Storage/Files/DatabaseFile.h"
#include "FocusKit/Storage/Files/DatabaseLocation.h"
#include "FocusKit/Storage/Sqlite/DatabaseQueue.h"
#include "FocusKit/Storage/Stores/IntervalCache.h"
#include "FocusKit/Storage/Files/LogOwnership.h"
#include "FocusKit/Facade/FocusSnapshot.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <span>
#include <vector>

namespace focuskit {

/** The one handle on the application's database. Opening resolves the location, opens one
    serialised connection (foreign keys on; WAL for a file), applies the migrations, upserts the
    bundled category rules in one write and, in a second write, seeds an empty default work list.
    Every operation below is one read or one write: a failed write leaves nothing of itself behind.
    Everything throws the access layer's errors (DatabaseError, DecodingError, RecordNotFound).
    Shared by reference between its users; the connection closes with the last of them. */
class AppDatabase
{
public:
    /** Opens the file as `DatabaseFile::open` does (created private, refused untouched when it is not a
        Quillmark database or comes from a newer build). Throws DatabaseLocationError, DatabaseFileError
        (a refused file, or any database failure while opening: `what()` is for the user, the SQLite
        detail goes to the log), ClassificationSeeder::SeedError or DecodingError (broken bundled
        rules); no handle then exists.
        `clock` is the source of "now" for every instant a write reads. Opening and everything after
        it wait at most `lockWaitMs` for another program that holds the file (setLockWaitMs). */
    explicit AppDatabase(const DatabaseLocation &location, Clock clock = systemNow,
                         int lockWaitMs = Connection::busyWaitMs);

    AppDatabase(const AppDatabase &) = delete;
    AppDatabase &operator=(const AppDatabase &) = delete;

    /** The serialised connection. The tracking side runs its own reads and writes on it. */
    [[nodiscard]] DatabaseQueue &writer() { return m_writer; }
    /** How long every read and write waits for another program that holds the file; 0 fails at
        once with the busy error. */
    void setLockWaitMs(int ms) { m_writer.setLockWaitMs(ms); }
    /** Whether the database's path still names the file that was opened (same device, inode and
        birth). The first time it does not (the file was deleted, moved away or replaced), lets go of
        that file: its log is checkpointed into it, the connection closes, and its -wal and -shm are
        taken from the path, so that they can never be replayed into the file put there. From then on
        every operation throws DatabaseError with `isFileGone()`, and this stays false. Always true in
        memory. One stat; cheap enough for every second. */
    bool checkFileInPlace();
    /** Where a write-ahead log that did not belong to the file at the path was put instead of being
        replayed (at opening), or the log a checkpoint could not empty when letting go of the file. */
    [[nodiscard]] const std::optional<QString> &setAsideLog() const { return m_setAsideLog; }
    /** The database file's path; none in memory. */
    [[nodiscard]] const std::optional<QString> &path() const { return m_path; }
    [[nodiscard]] double now() const { return m_clock(); }
    [[nodiscard]] const Clock &clock() const { return m_clock; }

    /** Runs `operation(Connection &)` in one read, respectively one write transaction. */
    template<typename F>
    auto read(F &&operation) { return m_writer.read(std::forward<F>(operation)); }
    template<typename F>
    auto write(F &&operation) { return m_writer.write(std::forward<F>(operation)); }

    /** Erases the user data: every table but the default work list (and the migrations' bookkeeping)
        in one write that also puts the bundled category rules back; then VACUUM and a checkpoint that
        empties the write-ahead log, so no erased row stays readable in the file or beside it.
        An error in the write is a DatabaseError and erases nothing; an error of the compaction after
        it is a CompactionError, thrown with the rows already gone. */
    void deleteEverything();
    /** Whether anything deleteEverything erases is stored: false once its write committed. */
    [[nodiscard]] bool holdsRecords();

    // Sessions

    /** Starts a planned session, in one write. Checks in this order: no session runs
        (`alreadyRunning`); the session has a goal id, a planned duration of at least 1 s and at least
        one target; every target belongs to the session's goal; a given goal is the session's goal,
        has a name that is not blank and is not stored yet; without a goal, the session's goal is
        stored (each `invalidPlan`). A new goal is stored with the targets as its work list; then the
        session is inserted with one session target per target. Throws SessionPlanError. */
    void startSession(const Session &session, const std::optional<Goal> &goal, const std::vector<WorkTarget> &targets);
    /** Inserts the session with its goal's current work list as its targets; no plan check. */
    void insertSession(const Session &session);
    /** The newest sessions by start, running or ended. */
    [[nodiscard]] std::vector<Session> recentSessions(qint64 limit);
    /** The finished sessions that started on the calendar day containing `onDay`, oldest first. */
    [[nodiscard]] std::vector<Session> sessions(double onDay, const Calendar &calendar);
    /** The session's stored timeline, by ordinal. */
    [[nodiscard]] std::vector<FocusRun> runs(const QString &sessionId);
    /** The session's outcome so far, in one read: to its end, or to `now` while it runs (an open
        interval counts up to `now`). The grace is clamped to 0...300 s. `unwritten`: the tracker's
        changes that the file could not take yet (IntervalWriter::unwritten), counted as if stored. */
    [[nodiscard]] SessionOutcome outcome(const Session &session, double now, double grace,
                                         std::span<const ActivityInterval> unwritten = {});
    /** Whether the session is measured against a website (its own targets, else its goal's work
        list), in one read. */
    [[nodiscard]] bool namesWebsites(const Session &session);
    /** Closes the running session `id` at `at` in one write, with its summary, focus runs, the day
        and category rollups of its start day and the whole score table; a failure stores none of it.
        None (and nothing written) when no session has the id or it has already ended. With
        `lockWaitMs` it waits that long for another program that holds the file, not lockWaitMs(). */
    std::optional<SessionOutcome> endSession(const QString &id, double at, SessionEndReason reason,
                                             const Calendar &calendar, double grace,
                                             std::optional<int> lockWaitMs = std::nullopt);

    /** The daily maintenance, in one write: checks the file for damage first (a damaged file throws
        DatabaseError with `isDamage()`, naming the file and what to do, and nothing is written), then
        completes the category rollups of the days since the last run, rebuilds the score table
        through today and deletes raw activity of days before `retentionDays` days ago (0 or less
        keeps it all). */
    RetentionPruner::Report runMaintenance(double now, int retentionDays, const Calendar &calendar);
    /** Keys the stored days again in `calendar`'s zone (Maintenance::rekeyDays), in one write: for a
        database whose days were keyed in another time zone. */
    void rekeyDays(double now, const Calendar &calendar);

    // The same maintenance in steps, none of which holds the connection long (the application's way):

    /** The damage check ("PRAGMA quick_check") on a read-only connection of its own, which reads the
        file as it was when the check began: safe on a worker thread while the connection serves
        everyone else. Throws DatabaseError with `isDamage()` as runMaintenance does; in memory it
        runs on the connection. */
    void checkIntact();
    /** In one read: the past days whose category rollups the run rebuilds (every past day on a
        file never maintained), oldest first. */
    [[nodiscard]] QStringList maintenanceDays(double now, const Calendar &calendar);
    /** In one write, rebuilds the category rollups of `days`. */
    void completeCategoryDays(const QStringList &days, double now, const Calendar &calendar);
    /** In one write: the score table and the record of the run. Returns the instant before whose
        day raw activity goes, none when retention keeps everything. */
    std::optional<double> finishMaintenance(double now, int retentionDays, const Calendar &calendar);
    /** In one write, prunes the `maxDays` oldest days before the day of `cutoff`, adding to `report`.
        True while days may be left. Once done having deleted anything, the write-ahead log is emptied
        (TRUNCATE), so the deleted rows do not keep it large. */
    bool pruneOldestDays(double cutoff, const Calendar &calendar, RetentionPruner::Report &report, int maxDays);

    // Snapshot and totals

    /** Active goals, their work lists, the running session and today's totals, in one read. */
    [[nodiscard]] FocusSnapshot focusSnapshot(double now, const Calendar &calendar);
    /** The all-goals totals of one day key. */
    [[nodiscard]] RangeQuery::Totals dayTotals(const QString &day);

    // Goals and work lists

    /** Updates every column of the goal's row, or inserts it when its id is new. */
    void saveGoal(const Goal &goal);
    /** `saveGoal`, then each target added to the goal's work list with a new id and the current time. */
    void saveGoalWithTargets(const Goal &goal, const std::vector<WorkTarget> &targets);
    /** Deletes the goal with its work targets and log entries; sessions, runs and rollups stay.
        An unknown id changes nothing. */
    void deleteGoal(const QString &id);
    void setGoalState(const QString &id, GoalState state, double at);
    /** An id that is taken fails with a constraint error. */
    void insertWorkTarget(const WorkTarget &target);
    void deleteWorkTarget(const QString &id);

    /** The default work list, oldest first (goal id "default-work-list"). */
    [[nodiscard]] std::vector<WorkTarget> defaultWorkList();
    /** Replaces the whole default work list: all of the new list is stored, or the old one is kept. */
    void replaceDefaultWorkList(const std::vector<WorkTarget> &targets);

    // Insights

    /** Everything a dashboard shows for `range` ending at `now`, in one read; nothing partial. */
    [[nodiscard]] DashboardSnapshot dashboardSnapshot(DashboardSnapshot::Range range, double now, const Calendar &calendar);
    /** The apps and websites used most in [from, to] that no work list holds, at most `limit`. */
    [[nodiscard]] std::vector<ContextRanker::Candidate> contextCandidates(double from, double to, qint64 limit);
    /** Logs a suggested stretch of work as a finished session of its goal, in one write, with the
        default grace period (not the user's setting). Returns the session as first inserted (no end,
        no summary). Throws SuggestionError, storing nothing, when the stretch overlaps a stored session. */
    Session acceptSuggestion(const SuggestedSessions::Candidate &candidate, const Calendar &calendar = Calendar::current());

private:
    void letGoOfFile();

    Clock m_clock;
    std::optional<QString> m_path;
    QByteArray m_encodedPath; // m_path for the check of every second
    std::optional<QString> m_setAsideLog; // filled while m_writer opens
    DatabaseQueue m_writer;
    LogOwnership::Companions m_opened; // the file with its -wal and -shm; none in memory
    // Kept between reads, used only inside m_writer's operations: the running session's intervals and
    // rules between two live outcomes, and the dashboard's activity and runs over its longest range.
    IntervalCache m_liveIntervals;
    TargetRuleCache m_liveRules;
    DashboardSnapshot::Kept m_dashboardKept;
};

} // namespace focuskit
