#include "FocusKit/Tracking/IntervalWriter.h"

#include "FocusKit/Storage/Sqlite/DatabaseError.h"
#include "FocusKit/Storage/Sqlite/DatabaseQueue.h"
#include "FocusKit/Storage/Stores/IntervalStore.h"
#include "FocusKit/Tracking/IntervalIdentity.h"

#include <algorithm>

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
}

std::optional<ActivityInterval> IntervalWriter::latest() const
{
    return m_waiting.empty() ? m_open : std::optional(m_waiting.back().next);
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
    m_waiting.push_back({std::move(next), previousEndsAt});
    write(std::nullopt);
}

void IntervalWriter::retry()
{
    if (!m_waiting.empty())
        write(std::nullopt);
}

void IntervalWriter::close(double at)
{
    if (!m_open && m_waiting.empty())
        return;
    write(at);
}

std::vector<ActivityInterval> IntervalWriter::unwritten() const
{
    if (m_waiting.empty())
        return {};
    std::vector<ActivityInterval> result;
    result.reserve(m_waiting.size() + 1);
    if (m_open) {
        result.push_back(*m_open);
        result.back().endedAt = std::max(m_open->startedAt, m_waiting.front().previousEndsAt);
    }
    for (std::size_t i = 0; i < m_waiting.size(); ++i) {
        result.push_back(m_waiting[i].next);
        if (i + 1 < m_waiting.size())
            result.back().endedAt = std::max(m_waiting[i].next.startedAt, m_waiting[i + 1].previousEndsAt);
    }
    return result;
}

void IntervalWriter::write(std::optional<double> closeAt)
{
    try {
        m_open = m_queue.write([&](Connection &db) {
            std::optional<ActivityInterval> open = m_open;
            for (const Change &change : m_waiting) {
                if (open)
                    IntervalStore::close(*open, change.previousEndsAt, db);
                open = IntervalStore::insert(change.next, db);
            }
            if (open && closeAt) {
                IntervalStore::close(*open, *closeAt, db);
                open.reset();
            }
            return open;
        });
        m_waiting.clear();
    } catch (const DatabaseError &error) {
        if (!isPassing(error))
            m_waiting.clear();
        throw;
    } catch (...) {
        m_waiting.clear();
        throw;
    }
}

} // namespace focuskit
