#pragma once

#include "FocusKit/Records/ActivityInterval.h"
#include "FocusKit/Tracking/ActivitySnapshot.h"

#include <optional>
#include <vector>

namespace focuskit {

class DatabaseQueue;

/** Holds the one open activity interval and turns each snapshot into at most one write.
    Not thread-safe: the tracking engine calls it from the main thread only.

    A write that fails because another program holds the file, or because the disk is full, throws
    the database's error and keeps the change: the next `apply`, `retry` or `close` writes it first,
    with its own instant, so nothing is lost while the file is busy. Any other failure throws and
    drops the change (writing it again could not succeed), leaving `open()` as it was. */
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
    /** Writes the changes a busy file left waiting; nothing when none wait. Throws as `apply` does. */
    void retry();
    /** Closes the open interval at `at` (never before its start), after writing any waiting change;
        nothing when none is open. */
    void close(double at);

    /** The open interval as the database holds it. */
    [[nodiscard]] const std::optional<ActivityInterval> &open() const { return m_open; }
    [[nodiscard]] bool hasWaitingChanges() const { return !m_waiting.empty(); }
    /** What the waiting changes will make of the file's intervals: the open one (with its id) closed
        where the first waiting change starts, then the waiting ones (without ids; the last one
        open). Empty when nothing waits. Lets a live view show what the file cannot hold yet. */
    [[nodiscard]] std::vector<ActivityInterval> unwritten() const;

private:
    /** An interval not written yet, and where the one before it ends: its own start, except
        across a step of the wall clock. */
    struct Change
    {
        ActivityInterval next;
        double previousEndsAt = 0;
    };

    /** The last waiting change, else the open interval. */
    [[nodiscard]] std::optional<ActivityInterval> latest() const;
    void push(ActivityInterval next, double previousEndsAt);
    /** The latest interval, written or waiting, takes `latest`'s identity from its start on. */
    void retag(ActivityInterval latest);
    void write(std::optional<double> closeAt);

    DatabaseQueue &m_queue;
    std::optional<ActivityInterval> m_open;
    std::vector<Change> m_waiting; // oldest first
};

} // namespace focuskit
