#include "FocusKit/Storage/Mappings/ActivityIntervalMapping.h"

#include "FocusKit/Storage/Sqlite/Connection.h"
#include "FocusKit/Storage/Sqlite/DatabaseError.h"
#include "tests/Support/MigratedDatabase.h"
#include "tests/Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

using namespace focuskit;

namespace {

struct ActivityIntervalMappingTest : ::testing::Test
{
    Connection db = focuskit::testing::migratedInMemory();

    std::vector<ActivityInterval> fetchAll()
    {
        return Records::fetchAll<ActivityInterval>(db, QStringLiteral("SELECT * FROM activity_interval ORDER BY id"));
    }
};

const ActivityInterval browsing{{}, 1'700'000'000.125, 1'700'000'060.5, ActivityState::active, "firefox-esr",
                                "Firefox", "qt.io", "/docs", true};

} // namespace

TEST_F(ActivityIntervalMappingTest, InsertWritesTheRowIdBackAndTheSameIdCannotBeInsertedTwice)
{
    ActivityInterval interval = browsing;
    Records::insert(interval, db);
    ASSERT_EQ(interval.id, 1);
    EXPECT_EQ(Records::fetchByKey<ActivityInterval>(db, {*interval.id}), interval);

    try {
        Records::insert(interval, db);
        FAIL() << "expected a constraint error";
    } catch (const DatabaseError &error) {
        EXPECT_EQ(error.primaryCode(), SQLITE_CONSTRAINT);
        EXPECT_EQ(error.extendedCode(), SQLITE_CONSTRAINT_PRIMARYKEY);
    }
    EXPECT_EQ(fetchAll().size(), 1u);

    ActivityInterval next = browsing;
    Records::insert(next, db);
    EXPECT_EQ(next.id, 2);
}

TEST_F(ActivityIntervalMappingTest, OpenIntervalWithoutOptionalsStoresNullsAndReadsBackEqual)
{
    ActivityInterval open{{}, 42.0, {}, ActivityState::locked, {}, {}, {}, {}, false};
    Records::insert(open, db);

    const auto nulls = db.scalar(QStringLiteral("SELECT (ended_at IS NULL) + (bundle_id IS NULL) + (app_name IS NULL)"
                                                " + (host IS NULL) + (path IS NULL) FROM activity_interval"));
    EXPECT_EQ(nulls.toLongLong(), 5);
    EXPECT_EQ(fetchAll(), std::vector{open});
}

TEST_F(ActivityIntervalMappingTest, InstantsAreStoredAsRealSecondsWithFractionsAndZero)
{
    ActivityInterval interval = browsing;
    interval.startedAt = 0.0;
    interval.endedAt = 1'234'567'890.123456; // finer than the milliseconds QDateTime would keep
    Records::insert(interval, db);

    const auto row = db.row(QStringLiteral("SELECT typeof(started_at) AS a, typeof(ended_at) AS b, ended_at"
                                           " FROM activity_interval"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text(QStringLiteral("a")), QStringLiteral("real"));
    EXPECT_EQ(row->text(QStringLiteral("b")), QStringLiteral("real"));
    EXPECT_EQ(row->real(QStringLiteral("ended_at")), 1'234'567'890.123456);
    EXPECT_EQ(fetchAll(), std::vector{interval});
}

TEST_F(ActivityIntervalMappingTest, UpdateClosesTheStoredIntervalAndAMissingRowIsReported)
{
    ActivityInterval interval = browsing;
    interval.endedAt.reset();
    Records::insert(interval, db);
    interval.endedAt = interval.startedAt + 30.25;
    Records::update(interval, db);
    EXPECT_EQ(fetchAll(), std::vector{interval});

    ActivityInterval missing = interval;
    missing.id = 99;
    EXPECT_THROW(Records::update(missing, db), RecordNotFound);
}

TEST_F(ActivityIntervalMappingTest, ExtraColumnIsIgnored)
{
    ActivityInterval interval = browsing;
    Records::insert(interval, db);
    db.execute(QStringLiteral("ALTER TABLE activity_interval ADD COLUMN added_later TEXT DEFAULT 'x'"));
    EXPECT_EQ(fetchAll(), std::vector{interval});
}

TEST_F(ActivityIntervalMappingTest, StoredValuesOutsideTheRecordFailTheFetch)
{
    struct Case
    {
        const char *assignment;
    };
    for (const Case &c : {Case{"state = 'Active'"}, Case{"state = 'away'"}, Case{"state = ''"},
                          Case{"is_browser = 2"}, Case{"started_at = 'noon'"}}) {
        SCOPED_TRACE(c.assignment);
        db.execute(QStringLiteral("DELETE FROM activity_interval"));
        ActivityInterval interval = browsing;
        Records::insert(interval, db);
        db.execute(QStringLiteral("UPDATE activity_interval SET ") + QLatin1String(c.assignment));
        EXPECT_THROW((void)fetchAll(), DecodingError);
    }
}
