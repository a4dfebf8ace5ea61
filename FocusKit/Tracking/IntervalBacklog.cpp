#include "FocusKit/Tracking/IntervalBacklog.h"

#include "FocusKit/Storage/Stores/IntervalStore.h"
#include "FocusKit/Tracking/IntervalIdentity.h"

#include <algorithm>

namespace focuskit {

std::optional<ActivityInterval> IntervalBacklog::store(Connection &db) const
{
    std::optional<ActivityInterval> last = open;
    for (const Change &change : changes) {
        if (last)
            IntervalStore::close(*last, change.previousEndsAt, db);
        last = IntervalStore::insert(change.next, db);
    }
    if (last && closeAt) {
        IntervalStore::close(*last, *closeAt, db);
        last.reset();
    }
    return last;
}

void IntervalBacklog::storeKept(Connection &db) const
{
    if (!changes.empty()) {
        const IntervalIdentity first = IntervalIdentity::of(changes.front().next);
        const std::vector<ActivityInterval> stored = IntervalStore::startingAt(changes.front().next.startedAt, db);
        if (std::ranges::any_of(stored, [&](const ActivityInterval &i) { return IntervalIdentity::of(i) == first; }))
            return;
    }
    IntervalBacklog checked = *this;
    if (open) {
        const std::optional<ActivityInterval> row = open->id ? IntervalStore::byId(*open->id, db) : std::nullopt;
        if (!row || row->endedAt || row->startedAt != open->startedAt)
            checked.open.reset(); // closed since, or another file's row: crash recovery's to judge
    }
    checked.store(db);
}

std::vector<ActivityInterval> IntervalBacklog::intervals() const
{
    if (isEmpty())
        return {};
    std::vector<ActivityInterval> result;
    result.reserve(changes.size() + 1);
    if (open)
        result.push_back(*open);
    for (const Change &change : changes) {
        if (!result.empty())
            result.back().endedAt = std::max(result.back().startedAt, change.previousEndsAt);
        result.push_back(change.next);
    }
    if (closeAt && !result.empty())
        result.back().endedAt = std::max(result.back().startedAt, *closeAt);
    return result;
}

} // namespace focuskit
