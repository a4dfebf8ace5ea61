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
    void write(std::optional<double> closeAt);

    DatabaseQueue &m_queue;
    std::optional<ActivityInterval> m_open;
    // Intervals not written yet, oldest first; each one's start ends the one before it.
    std::vector<ActivityInterval> m_waiting;
};

} // namespace focuskit
