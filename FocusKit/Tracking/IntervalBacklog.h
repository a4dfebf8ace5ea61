#pragma once

#include "FocusKit/Records/ActivityInterval.h"

#include <optional>
#include <vector>

namespace focuskit {

class Connection;

/** What the interval writer saw but the file has not taken yet: the open interval as the file
    holds it, the changes after it, oldest first, and where the last one ended when tracking
    stopped. Stored in one go, it makes of the file's chain what the writer saw. */
struct IntervalBacklog
{
    struct Change
    {
        ActivityInterval next;     // no id, no end
        double previousEndsAt = 0; // the next one's own start, except across a step of the wall clock
                                   // or after a stop

        friend bool operator==(const Change &, const Change &) = default;
    };

    std::optional<ActivityInterval> open;
    std::vector<Change> changes;
    /** The last interval ends here (tracking stopped); none: it stays open. */
    std::optional<double> closeAt;

    /** Nothing waits: the file holds what the writer saw. */
    [[nodiscard]] bool isEmpty() const { return changes.empty() && !closeAt; }

    /** Writes it on the connection of the caller's write: each interval closed where the one after
        it begins (never before its own start), each change inserted, the last closed at `closeAt`.
        Returns the interval left open, with its id; none once closed. */
    std::optional<ActivityInterval> store(Connection &db) const;
    /** store() for a backlog read back from its file, which the file may have moved past: nothing
        when its first change is stored already (a start wrote it and ended before the file was
        removed), and the open interval closed only while the file holds it open from the same start. */
    void storeKept(Connection &db) const;
    /** What storing it makes of the chain from the open interval on: the open one (with its id)
        and the changes (without ids), each ended as it will be stored. Empty when nothing waits. */
    [[nodiscard]] std::vector<ActivityInterval> intervals() const;

    friend bool operator==(const IntervalBacklog &, const IntervalBacklog &) = default;
};

} // namespace focuskit
