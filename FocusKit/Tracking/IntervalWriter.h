#pragma once

#include "FocusKit/Records/ActivityInterval.h"
#include "FocusKit/Tracking/ActivitySnapshot.h"
#include "FocusKit/Tracking/IntervalBacklog.h"

#include <optional>
#include <vector>

namespace focuskit {

class DatabaseQueue;

/** Holds the one open activity interval and turns each snapshot into at most one write.
    Not thread-safe: the tracking engine calls it from the main thread only.

    A write that fails because another program holds the file, or because the disk is full, throws
    the database's error and keeps the change: the next `apply`, `retry` or `close` writes it first,
    with its own instant, so nothing is lost while the file is busy. A close is kept the same way.
    Any other failure throws and drops what waited (writing it again could not succeed), leaving
    `open()` as it was. */
class IntervalWriter
{
public:
    /** Adopts the newest open interval of the database; throws when that read fails. */
    explicit IntervalWriter(DatabaseQueue &queue);

    /** Records the snapshot: nothing when its identity equals the latest interval's (the open one, or
        the last change still waiting); otherwise one write closes the open interval at the snapshot's
        instant (never before its start) and opens the next one at that same instant. */
    void apply(const ActivitySnapshot &snapshot);
    /** The wall clock was set: the open interval ends at `before`, the last instant of the old clock,
        and the same activity goes on from `after`, the first of the new one, so each interval keeps
        the length that really passed. Nothing when none is open. Throws as `apply` does. */
    void restamp(double before, double after);
    /** Writes what a busy file or a full disk left waiting; nothing when nothing waits. Throws as
        `apply` does. */
    void retry();
    /** Closes the latest interval at `at` (never before its start), after writing any waiting
        change; nothing when none is open. Throws as `apply` does, keeping the close. */
    void close(double at);

    /** How long its writes wait for another program that holds the file: none waits as every
        write does (Connection::busyWaitMs); 0 fails at once, for while the file is known held. */
    void setLockWaitMs(std::optional<int> ms) { m_lockWaitMs = ms; }

    /** For an erase of every interval: takes out the open interval and what waits after it, so
        that nothing erased is written back; nothing is open or waits afterwards. */
    [[nodiscard]] IntervalBacklog takeAll();
    /** Puts back what takeAll() took, when the erase did not happen; false, doing nothing, when
        the writer holds an interval or a change again. */
    bool putBack(IntervalBacklog taken);

    /** The open interval as the database holds it. */
    [[nodiscard]] const std::optional<ActivityInterval> &open() const { return m_open; }
    [[nodiscard]] bool hasWaitingChanges() const { return !m_waiting.isEmpty(); }
    /** The open interval with what waits to be written after it. */
    [[nodiscard]] const IntervalBacklog &backlog() const { return m_waiting; }
    /** What the waiting changes will make of the file's intervals (IntervalBacklog::intervals).
        Empty when nothing waits. Lets a live view show what the file cannot hold yet. */
    [[nodiscard]] std::vector<ActivityInterval> unwritten() const { return m_waiting.intervals(); }

private:
    /** The last waiting change, else the open interval; none after a close. */
    [[nodiscard]] std::optional<ActivityInterval> latest() const;
    void push(ActivityInterval next, double previousEndsAt);
    void write();

    DatabaseQueue &m_queue;
    std::optional<ActivityInterval> m_open;
    IntervalBacklog m_waiting; // its `open` follows m_open
    std::optional<int> m_lockWaitMs;
};

} // namespace focuskit
