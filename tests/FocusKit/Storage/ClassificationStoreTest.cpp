#include "FocusKit/Storage/Stores/ClassificationStore.h"

#include "FocusKit/Storage/Sqlite/DatabaseQueue.h"
#include "tests/Support/MigratedDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace focuskit;

TEST(ClassificationStore, UpsertUpdatesByKindAndMatchAndInsertsTheRest)
{
    DatabaseQueue queue = DatabaseQueue::openInMemory();
    focuskit::testing::migrate(queue);

    const Classification bundled{TargetKind::site, QStringLiteral("youtube.com"), QStringLiteral("media"),
                                 ClassificationSource::bundled};
    const Classification user{TargetKind::site, QStringLiteral("youtube.com"), QStringLiteral("dev"),
                              ClassificationSource::user};
    const Classification appRule{TargetKind::app, QStringLiteral("youtube.com"), QStringLiteral("media"),
                                 ClassificationSource::bundled};
    queue.write([&](Connection &db) {
        db.execute(QStringLiteral("DELETE FROM classification"));
        ClassificationStore::upsert({bundled, appRule}, db);
        ClassificationStore::upsert({user}, db);
    });

    std::vector<Classification> rows = queue.read([](Connection &db) { return ClassificationStore::all(db); });
    std::sort(rows.begin(), rows.end(), [](const Classification &a, const Classification &b) {
        return toString(a.kind) < toString(b.kind);
    });
    EXPECT_EQ(rows, (std::vector<Classification>{appRule, user}));
}
