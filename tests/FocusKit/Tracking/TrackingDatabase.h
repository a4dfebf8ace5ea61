#pragma once

#include "FocusKit/Facade/AppDatabase.h"
#include "FocusKit/Storage/Mappings/ActivityIntervalMapping.h"

#include <vector>

namespace focuskit::test {

/** A migrated in-memory database whose clock reads `now`. */
struct TrackingDatabase
{
    double now = 0;
    AppDatabase db{DatabaseLocation::inMemory(), [this] { return now; }};

    std::vector<ActivityInterval> intervals()
    {
        return db.read([](Connection &db) {
            return Records::fetchAll<ActivityInterval>(db, QStringLiteral("SELECT * FROM activity_interval ORDER BY id"));
        });
    }

    ActivityInterval insert(ActivityInterval interval)
    {
        return db.write([&](Connection &db) {
            Records::insert(interval, db);
            return interval;
        });
    }
};

inline ActivityInterval interval(double startedAt, std::optional<double> endedAt, ActivityState state,
                                 std::optional<QString> bundleId = std::nullopt)
{
    ActivityInterval result;
    result.startedAt = startedAt;
    result.endedAt = endedAt;
    result.state = state;
    result.bundleId = std::move(bundleId);
    return result;
}

} // namespace focuskit::test
