#pragma once

#include "FocusKit/Records/ActivityInterval.h"
#include "FocusKit/Tracking/ActivitySnapshot.h"

#include <optional>

namespace focuskit {

class DatabaseQueue;

/// Holds the one open activity interval and turns each snapshot into at most one write.
/// Not thread-safe: the tracking engine calls it from the main thread only. A failed write throws
/// the database's error and leaves `open()` as it was, so the next snapshot is compared with it.
class IntervalWriter
{
public:
    /// Adopts the newest open interval of the database; throws when that read fails.
    explicit IntervalWriter(DatabaseQueue &queue);

    /// Records the snapshot: nothing when its identity equals the open interval's; otherwise one
    /// write closes the open interval at the snapshot's instant (never before its start) and opens
    /// the next one at that same instant.
    void apply(const ActivitySnapshot &snapshot);
    /// Closes the open interval at `at` (never before its start); nothing when none is open.
    void close(double at);

    [[nodiscard]] const std::optional<ActivityInterval> &open() const { return m_open; }

private:
    DatabaseQueue &m_queue;
    std::optional<ActivityInterval> m_open;
};

} // namespace focuskit
