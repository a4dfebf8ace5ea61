#include "FocusKit/Facade/DashboardReader.h"

#include "FocusKit/Facade/AppDatabase.h"
#include "tests/FocusKit/Storage/StorageTestSupport.h"

#include <QFileInfo>

#include <chrono>
#include <future>
#include <thread>

using namespace focuskit;
using namespace focuskit::testing;

namespace {

using Range = DashboardSnapshot::Range;

struct DashboardReaderTest : ::testing::Test
{
    TemporaryHome home;
    const Calendar calendar{QTimeZone::utc(), Qt::Monday};
    const double now = 5000 + 12 * 3600;
    AppDatabase database{DatabaseLocation::production(), [this] { return now; }};

    DashboardReaderTest()
    {
        addEndedSessions(database, 0, 6);
        addIntervals(database, 0, 2000);
    }
};

} // namespace

// A five-year read on the dashboard's worker must not make the tracker's writes on the UI thread
// wait: the reader goes on while a write holds the shared connection, and the next snapshot sees
// what that write committed, exactly as the shared connection reads it.
TEST_F(DashboardReaderTest, ReadsWhileAWriteHoldsTheSharedConnection)
{
    DashboardReader reader(database);
    ASSERT_EQ(reader.snapshot(Range::month, now, calendar), database.dashboardSnapshot(Range::month, now, calendar));
    const DashboardSnapshot before = reader.snapshot(Range::quarter, now, calendar);
    ASSERT_EQ(before, database.dashboardSnapshot(Range::quarter, now, calendar));

    std::promise<void> entered;
    std::promise<void> release;
    std::thread writer([&] {
        database.write([&](Connection &db) {
            db.execute(QStringLiteral("INSERT INTO activity_interval (started_at, ended_at, state, bundle_id) "
                                      "VALUES (30000, 30600, 'active', 'org.example.late')"));
            entered.set_value();
            release.get_future().wait();
        });
        database.insertSession(endedSession(QStringLiteral("LATE"), QStringLiteral("G"), now - 600, now - 60));
    });
    entered.get_future().wait();
    auto during = std::async(std::launch::async, [&] { return reader.snapshot(Range::quarter, now, calendar); });
    const bool answered = during.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    release.set_value();
    writer.join();
    ASSERT_TRUE(answered) << "the reader waited for the shared connection";
    EXPECT_EQ(during.get(), before); // nothing uncommitted

    for (const Range range : {Range::week, Range::quarter}) {
        const DashboardSnapshot after = reader.snapshot(range, now, calendar);
        EXPECT_EQ(after, database.dashboardSnapshot(range, now, calendar));
        EXPECT_EQ(after.recents.front().session.id, QStringLiteral("LATE"));
    }
}

// A dashboard reading on its own connection when "Delete everything" compacts the file would keep
// the erased rows in the write-ahead log (the checkpoint waits for readers only as long as the busy
// wait): the compaction waits for the reads of the file beside the database's own connection.
TEST_F(DashboardReaderTest, DeleteEverythingCompactsAfterAReadBesideEnds)
{
    const QString path = *database.path();
    std::promise<void> reading;
    std::thread dashboard([&] {
        const auto held = DashboardReader::holdForReading();
        Connection own = Connection::openFileReadOnly(path);
        own.execute(QStringLiteral("BEGIN"));
        (void)own.scalar(QStringLiteral("SELECT count(*) FROM session"));
        reading.set_value();
        // The read outlasts the writer's busy wait, counted from the erase's commit.
        Connection look = Connection::openFileReadOnly(path);
        while (look.scalar(QStringLiteral("SELECT count(*) FROM session")).toLongLong() != 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::this_thread::sleep_for(std::chrono::milliseconds(3 * Connection::busyWaitMs));
        own.execute(QStringLiteral("COMMIT"));
    });
    reading.get_future().wait();
    EXPECT_NO_THROW(database.deleteEverything());
    dashboard.join();
    EXPECT_FALSE(database.holdsRecords());
    EXPECT_EQ(QFileInfo(path + QStringLiteral("-wal")).size(), 0);
}

// A failed read closes the reader's connection, and the next opens another, whose data versions
// start again from the same small numbers: the runs kept from the first connection must not pass
// for current on the second, which would hide everything committed in between.
TEST_F(DashboardReaderTest, ASnapshotAfterAFailedOneSeesWhatWasCommittedMeanwhile)
{
    const auto addBrokenRun = [&](const QString &sessionId, double startedAt) {
        database.write([&](Connection &db) {
            db.execute(QStringLiteral("INSERT INTO focus_run (session_id, goal_id, kind, started_at, ended_at, seconds, "
                                      "ordinal, offset_seconds, bundle_id, ended_by) "
                                      "VALUES (?, 'G', 'focused', ?, ?, 600, 0, 0, 'org.example.editor', 'drift')"),
                       {sessionId, startedAt, startedAt + 600});
        });
    };
    DashboardReader reader(database);
    addBrokenRun(QStringLiteral("S0"), 5000);
    ASSERT_EQ(reader.snapshot(Range::week, now, calendar).behaviour.totalBreaks, 1);

    // a goal of a newer build fails the read before any run is read
    database.write([](Connection &db) {
        db.execute(QStringLiteral("INSERT INTO goal (id, name, color_hex, state, created_at) "
                                  "VALUES ('NEWER', 'Newer', '#4CD676', 'paused', 0)"));
    });
    EXPECT_THROW((void)reader.snapshot(Range::week, now, calendar), DecodingError);
    database.write([](Connection &db) { db.execute(QStringLiteral("DELETE FROM goal WHERE id = 'NEWER'")); });
    addBrokenRun(QStringLiteral("S1"), 5000 + 3600);

    const DashboardSnapshot after = reader.snapshot(Range::week, now, calendar);
    EXPECT_EQ(after.behaviour.totalBreaks, 2);
    EXPECT_EQ(after, database.dashboardSnapshot(Range::week, now, calendar));
}
