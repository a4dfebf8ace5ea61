#pragma once

#include "FocusKit/Records/ActivityInterval.h"
#include "FocusKit/Storage/DatabaseQueue.h"
#include "FocusKit/Storage/Migrator.h"
#include "FocusKit/Storage/RecordMapping.h"
#include "FocusKit/Storage/Schema.h"

#include <vector>

namespace focuskit::test {

/// A migrated in-memory database.
struct TrackingDatabase
{
    DatabaseQueue queue = DatabaseQueue::openInMemory();

    TrackingDatabase()
    {
        Migrator migrator;
        Schema::registerMigrations(migrator);
        migrator.migrate(queue);
    }

    std::vector<ActivityInterval> intervals()
    {
        return queue.read([](Connection &db) {
            return Records::fetchAll<ActivityInterval>(db, QStringLiteral("SELECT * FROM activity_interval ORDER BY id"));
        });
    }

    ActivityInterval insert(ActivityInterval interval)
    {
        return queue.write([&](Connection &db) {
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
