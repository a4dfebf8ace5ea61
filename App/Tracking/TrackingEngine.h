#pragma once

#include "App/Tracking/RecordingHoldup.h"
#include "FocusKit/Tracking/ActivitySnapshot.h"
#include "FocusKit/Tracking/CrashRecovery.h"
#include "FocusKit/Tracking/IntervalWriter.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class QTimer;

namespace focuskit {
class ActivitySource;
class AppDatabase;
class SteadyClock;
} // namespace focuskit

namespace quillmark {

/**
 * Records activity while it runs: every snapshot of its source goes to the interval writer, and a
 * heartbeat row is refreshed every 30 seconds so that crash recovery knows how far a crashed run got.
 * Crash recovery runs once, at construction. While another program holds the data file or the disk
 * is full, what it records waits in the writer (`holdup` says why) and is written once the file
 * takes it; what still waits when the program ends is kept beside the data file for the next start.
 * Main thread only; the database and the source must outlive the engine. Observable values notify
 * only on a real change.
 */
class TrackingEngine : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY isRunningChanged FINAL)
    Q_PROPERTY(QString unavailableReason READ unavailableReason NOTIFY unavailableReasonChanged FINAL)

public:
    static constexpr double defaultHeartbeatSeconds = 30;
    /** At exit, how long what waits waits for another program to let go of the file: a lock held
        for a moment (a backup, a sync tool) does not send it to the next start. */
    static constexpr int exitLockWaitMs = 2000;

    /** Stores what an earlier run kept beside the data file (settleBeforeExit) in one write, then
        runs crash recovery at `now` in another and adopts the newest open interval. Throws the
        database's error when the file is busy or the disk full for either, or recovery fails;
        kept changes that cannot be read or stored for another reason are logged and left in
        their file. Each heartbeat is dated by the database's clock inside its write. */
    TrackingEngine(focuskit::AppDatabase &database, focuskit::ActivitySource &source, double now,
                   double heartbeatSeconds = defaultHeartbeatSeconds, QObject *parent = nullptr);
    ~TrackingEngine() override;

    /** Turns tracking on: the source starts (and emits at once), and the heartbeat beats at once and
        then every interval. Does nothing when already running. When the source cannot see what is in
        front of the user, tracking stays off and `unavailableReason` says why, and it starts once the
        source can. While running, a source that can no longer see stops tracking in the same way. */
    void start();
    /** Puts the start off until startPending(), which then starts as start() does, but with what
        the source sees at that start taken to hold since `from`: the first interval begins at
        `from` (an earlier instant the source gives, such as idleness since the last input, stays).
        For a start put off until the program has shown itself, so that what is recorded still
        begins at the launch. A start or a stop meanwhile drops it; does nothing while running. */
    void startLater(double from);
    /** Runs the start put off by startLater(); nothing when none waits (dropped, or run already). */
    void startPending();
    [[nodiscard]] bool hasPendingStart() const { return m_pendingFrom.has_value(); }
    /** Turns tracking off and closes the open interval at `at` (never before its start); a start that
        waits for the source to see is dropped. Does nothing else when not running. A close the file
        refuses waits with the other changes (checkStorage, settleBeforeExit); after any other
        failure the interval stays open for the next start or crash recovery. */
    void stop(double at);
    /** The program ends (after stop): what still waits is written, waiting up to `lockWaitMs` for
        another program that holds the file. It is first kept in a file beside the data file
        (IntervalBacklogFile), removed once written, so neither a lock that stays nor a kill
        meanwhile loses it: the next start stores it. Logs what became of it. Once a process. */
    void settleBeforeExit(int lockWaitMs = exitLockWaitMs);

    /** Before every recorded interval is erased, with tracking stopped: what the file refused so
        far is set aside with the interval it follows, so that neither a check nor the program's
        end writes it back into the erased file. */
    void setAsideForErase();
    /** After that erase: erased, what was set aside is dropped; otherwise it waits to be written
        again, unless tracking recorded anew meanwhile (then it is dropped, and logged). */
    void finishErase(bool erased);

    /** The clock behind the database's "now", whose steps followClockStep() adopts; none by default.
        It must outlive the engine. */
    void setClock(focuskit::SteadyClock *clock) { m_clock = clock; }
    /** When the wall clock was set since the clock last read it: the clock takes the new time, and
        the open interval ends at the last instant of the old time and goes on from the first of the
        new, so no interval runs backwards or spans the jump. Returns how far the clock was set
        (positive: forward); none without a clock or a step. A failed write is logged and the
        change waits as any refused change does. */
    std::optional<double> followClockStep();

    [[nodiscard]] bool isRunning() const { return m_isRunning; }
    /** The database it records into; the focus interface is built on the same handle. */
    [[nodiscard]] focuskit::AppDatabase &database() const { return m_database; }
    /** The last snapshot received while running; none when stopped. */
    [[nodiscard]] const std::optional<focuskit::ActivitySnapshot> &latest() const { return m_latest; }
    [[nodiscard]] const focuskit::IntervalWriter &writer() const { return m_writer; }
    /** Writes the changes the file refused so far (busy, or the disk full); nothing when none wait.
        Throws the database's error when it still refuses them. */
    void writeWaiting() { m_writer.retry(); }
    /** The folder of the data file, whose free space checkStorage() asks after; none by default. */
    void setDataFolder(const QString &folder);
    /** For the coordinator's tick. While another program holds the file, tries what waits again
        without waiting for the lock (the tick comes again), so the holdup ends within a tick of
        the lock; stopped, it tries only a refused close. While running, it also asks whether the
        data folder's disk has room left: one statvfs, on this thread, where the tick is awake
        anyway (the writes and the data file's own check of each tick go to the same file system
        from here already). When the disk has just run out, the heartbeat is written at once, and
        its refusal tells the full disk; when room came back while the disk was full, what waited
        is written at once. So a full disk is told within a tick of filling, and its end as soon.
        The writes stay the judge: one that still fits is no full disk. */
    void checkStorage();
    /** The heartbeat timer; present only while running. */
    [[nodiscard]] const QTimer *heartbeatTimer() const { return m_heartbeatTimer.get(); }
    [[nodiscard]] const focuskit::CrashRecovery::Outcome &recovery() const { return m_recovery; }
    /** Why the last write of the recording was refused (another program held the file, the disk
        was full); none again once what waited was written, at the next change, heartbeat or
        checkStorage. What it records waits in memory meanwhile (IntervalWriter). */
    [[nodiscard]] RecordingHoldup holdup() const { return m_holdup; }
    /** What it records from; asked whether it can see the desktop at all. */
    [[nodiscard]] const focuskit::ActivitySource &source() const { return m_source; }
    /** Why the last start did not turn tracking on; empty when it did. */
    [[nodiscard]] QString unavailableReason() const { return m_unavailableReason; }

Q_SIGNALS:
    void isRunningChanged();
    void latestChanged();
    void heartbeatTimerChanged();
    void unavailableReasonChanged();
    void holdupChanged();

private:
    void followAvailability();
    /** start(), with the snapshots the source emits while it starts dated no later than `from`. */
    void startFrom(std::optional<double> from);
    void handleSnapshot(const focuskit::ActivitySnapshot &snapshot);
    void beat();
    /** Runs one of the writer's writes; a failure is logged (and a holdup noted), never thrown. */
    bool tryIntervalWrite(const std::function<void()> &write);
    /** What a failed write of the recording says of the file: a holdup when it passes. */
    void noteRefusal(const std::exception &error);
    void setHoldup(RecordingHoldup holdup);
    /** How long the recording's writes wait for another program's lock: not at all while the
        file is known held; none waits as every write does. */
    [[nodiscard]] std::optional<int> lockWaitMs() const;
    void setRunning(bool running);
    void setLatest(const std::optional<focuskit::ActivitySnapshot> &latest);
    void setUnavailableReason(const QString &reason);

    focuskit::AppDatabase &m_database;
    focuskit::ActivitySource &m_source;
    focuskit::SteadyClock *m_clock = nullptr;
    double m_heartbeatSeconds;
    focuskit::CrashRecovery::Outcome m_recovery;
    focuskit::IntervalWriter m_writer;
    std::unique_ptr<QTimer> m_heartbeatTimer;
    bool m_isRunning = false;
    std::optional<focuskit::ActivitySnapshot> m_latest;
    QString m_unavailableReason;
    // start() was refused for a source that could not see: start once it can.
    bool m_waitsForSource = false;
    // startLater() was called: the start that startPending() runs, dated then.
    std::optional<double> m_pendingFrom;
    // set while the source starts after a put-off start: its first snapshots are dated then
    std::optional<double> m_startsFrom;
    RecordingHoldup m_holdup = RecordingHoldup::none;
    QByteArray m_dataFolder;
    bool m_hadRoom = true;
    bool m_settled = false;
    std::optional<focuskit::IntervalBacklog> m_setAside; // during an erase
};

} // namespace quillmark
