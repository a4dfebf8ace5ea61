#include "FocusKit/Tracking/IntervalWriter.h"

#include "FocusKit/Storage/DatabaseQueue.h"
#include "FocusKit/Storage/IntervalStore.h"
#include "FocusKit/Tracking/IntervalIdentity.h"

#include <algorithm>

namespace focuskit {

IntervalWriter::IntervalWriter(DatabaseQueue &queue)
    : m_queue(queue)
    , m_open(queue.read([](Connection &connection) { return IntervalStore::latestOpen(connection); }))
{
}

void IntervalWriter::apply(const ActivitySnapshot &snapshot)
{
    // Most snapshots repeat the open identity (a re-activation, a wake into the same app): no access.
    if (m_open && IntervalIdentity::of(*m_open) == IntervalIdentity::of(snapshot))
        return;

    const double boundary = m_open ? std::max(m_open->startedAt, snapshot.at()) : snapshot.at();
    ActivityInterval next;
    next.startedAt = boundary;
    next.state = snapshot.state();
    next.bundleId = snapshot.bundleId();
    next.appName = snapshot.appName();
    if (const std::optional<Site> &site = snapshot.site()) {
        next.host = site->host;
        next.path = site->path;
    }
    next.isBrowser = snapshot.isBrowser();

    m_open = m_queue.write([&](Connection &db) {
        if (m_open)
            IntervalStore::close(*m_open, boundary, db);
        return IntervalStore::insert(next, db);
    });
}

void IntervalWriter::close(double at)
{
    if (!m_open)
        return;
    m_queue.write([&](Connection &db) { IntervalStore::close(*m_open, at, db); });
    m_open.reset();
}

} // namespace focuskit
