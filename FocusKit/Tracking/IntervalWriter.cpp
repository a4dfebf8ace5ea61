#include "FocusKit/Tracking/IntervalWriter.h"

#include "FocusKit/Storage/Sqlite/DatabaseError.h"
#include "FocusKit/Storage/Sqlite/DatabaseQueue.h"
#include "FocusKit/Storage/Stores/IntervalStore.h"
#include "FocusKit/Tracking/IntervalIdentity.h"

#include <algorithm>
#include <utility>

#include <sqlite3.h>

namespace focuskit {

namespace {
// Failures that go away on their own or by the user's hand; the change is worth keeping for them.
bool isPassing(const DatabaseError &error)
{
    return error.isBusy() || error.primaryCode() == SQLITE_FULL;
}
} // namespace

IntervalWriter::IntervalWriter(DatabaseQueue &queue)
    : m_queue(queue)
    , m_open(queue.read([](Connection &connection) { return IntervalStore::latestOpen(connection); }))
{
    m_waiting.open = m_open;
}

std::optional<ActivityInterval> IntervalWriter::latest() const
{
    if (m_waiting.closeAt)
        return std::nullopt;
    return m_waiting.changes.empty() ? m_open : std::optional(m_waiting.changes.back().next);
}

void IntervalWriter::apply(const ActivitySnapshot &snapshot)
{
    const std::optional<ActivityInterval> previous = latest();
    // Most snapshots repeat the latest identity (a re-activation, a wake into the same app): no access.
    // Waiting changes are left to the next change or the heartbeat's retry, so that a busy file
    // does not cost a wait on every repeat.
    if (previous && IntervalIdentity::of(*previous) == IntervalIdentity::of(snapshot))
        return;

    ActivityInterval next;
    next.startedAt = previous ? std::max(previous->startedAt, snapshot.at()) : snapshot.at();
    next.state = snapshot.state();
    next.bundleId = snapshot.bundleID();
    next.appName = snapshot.appName();
    if (const std::optional<Site> &site = snapshot.site()) {
        next.host = site->host;
        next.path = site->path;
    }
    next.isBrowser = snapshot.isBrowser();
    const double startedAt = next.startedAt;
    push(std::move(next), startedAt);
}

void IntervalWriter::restamp(double before, double after)
{
    std::optional<ActivityInterval> next = latest();
    if (!next)
        return;
    next->id.reset();
    next->startedAt = after;
    next->endedAt.reset();
    push(std::move(*next), before);
}

void IntervalWriter::push(ActivityInterval next, double previousEndsAt)
{
    // After a close that waits, the closed interval keeps its end; the next one starts on its own.
    if (m_waiting.closeAt)
        previousEndsAt = *std::exchange(m_waiting.closeAt, std::nullopt);
    m_waiting.changes.push_back({std::move(next), previousEndsAt});
    write();
}

void IntervalWriter::retry()
{
    if (!m_waiting.isEmpty())
        write();
}

void IntervalWriter::close(double at)
{
    const std::optional<ActivityInterval> last = latest();
    if (!last)
        return;
    m_waiting.closeAt = std::max(last->startedAt, at);
    write();
}

IntervalBacklog IntervalWriter::takeAll()
{
    m_open.reset();
    return std::exchange(m_waiting, IntervalBacklog{});
}

bool IntervalWriter::putBack(IntervalBacklog taken)
{
    if (m_open || !m_waiting.isEmpty())
        return false;
    m_open = taken.open;
    m_waiting = std::move(taken);
    return true;
}

void IntervalWriter::write()
{
    const auto store = [this](Connection &db) { return m_waiting.store(db); };
    try {
        m_open = m_lockWaitMs ? m_queue.writeWaitingAtMost(*m_lockWaitMs, store) : m_queue.write(store);
    } catch (const DatabaseError &error) {
        if (!isPassing(error))
            m_waiting = IntervalBacklog{m_open, {}, std::nullopt};
        throw;
    } catch (...) {
        m_waiting = IntervalBacklog{m_open, {}, std::nullopt};
        throw;
    }
    m_waiting = IntervalBacklog{m_open, {}, std::nullopt};
}

} // namespace focuskit
