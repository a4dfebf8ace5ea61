#include "FocusKit/Tracking/IntervalWriter.h"

#include "FocusKit/Storage/Sqlite/DatabaseError.h"
#include "tests/FocusKit/Storage/StorageTestSupport.h"
#include "tests/FocusKit/Tracking/TrackingDatabase.h"

#include <QFile>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <sqlite3.h>

using namespace focuskit;
using focuskit::test::TrackingDatabase;

namespace {
std::string describe(const ActivityInterval &i)
{
    auto text = [](const std::optional<QString> &value) { return value ? value->toStdString() : std::string("-"); };
    return std::to_string(i.id.value_or(0)) + " " + std::to_string(qint64(i.startedAt)) + ".."
        + (i.endedAt ? std::to_string(qint64(*i.endedAt)) : std::string("open")) + " "
        + toString(i.state).toStdString() + " " + text(i.bundleId) + " " + text(i.appName) + " " + text(i.host)
        + " " + text(i.path) + (i.isBrowser ? " browser" : "");
}

std::vector<std::string> describe(const std::vector<ActivityInterval> &intervals)
{
    std::vector<std::string> lines;
    for (const ActivityInterval &i : intervals)
        lines.push_back(describe(i));
    return lines;
}

ActivitySnapshot app(double at, const char *bundleId, const char *name, std::optional<Site> site = std::nullopt,
                     bool isBrowser = false)
{
    return ActivitySnapshot(at, ActivityState::active, QString::fromUtf8(bundleId), QString::fromUtf8(name),
                            std::move(site), isBrowser);
}

Site site(const char *host, std::optional<QString> path = std::nullopt)
{
    return Site{QString::fromUtf8(host), std::move(path)};
}

struct IntervalWriterTest : ::testing::Test
{
    TrackingDatabase database;
};

/** Another program that holds the production file's write lock while it exists. */
class OtherProgram
{
public:
    OtherProgram()
    {
        const QByteArray path = QFile::encodeName(*DatabaseLocation::production().path());
        m_locked = sqlite3_open(path.constData(), &m_db) == SQLITE_OK
            && sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~OtherProgram()
    {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(m_db);
    }
    OtherProgram(const OtherProgram &) = delete;
    OtherProgram &operator=(const OtherProgram &) = delete;

    [[nodiscard]] bool holdsTheWriteLock() const { return m_locked; }

private:
    sqlite3 *m_db = nullptr;
    bool m_locked = false;
};

/** A writer on the user's data file in a temporary home, which another program can lock. */
struct IntervalWriterFile : ::testing::Test
{
    focuskit::testing::TemporaryHome home;
    AppDatabase database{DatabaseLocation::production()};
    IntervalWriter writer{database.writer()};
};

/** Lets the file grow no further and fills the free pages it has: a row that needs a page of its
    own then fails with SQLITE_FULL, as SQLite fails when the disk is full. `roomAgain` lifts it. */
void fillTheDisk(AppDatabase &database)
{
    database.write([](Connection &db) {
        db.execute(QStringLiteral("CREATE TABLE filler (bytes BLOB)"));
        const qint64 pages = db.scalar(QStringLiteral("PRAGMA page_count")).toLongLong();
        ASSERT_EQ(db.scalar(QStringLiteral("PRAGMA max_page_count = %1").arg(pages)).toLongLong(), pages);
    });
    for (int i = 0; i < 10000; ++i) {
        try {
            database.write([](Connection &db) { db.execute(QStringLiteral("INSERT INTO filler VALUES (zeroblob(4096))")); });
        } catch (const DatabaseError &error) {
            ASSERT_EQ(error.primaryCode(), SQLITE_FULL);
            return;
        }
    }
    FAIL() << "the file never filled";
}

void roomAgain(AppDatabase &database)
{
    database.write([](Connection &db) { db.execute(QStringLiteral("PRAGMA max_page_count = 1000000")); });
}

std::vector<ActivityInterval> storedIntervals(AppDatabase &database)
{
    return database.read([](Connection &db) {
        return Records::fetchAll<ActivityInterval>(db, QStringLiteral("SELECT * FROM activity_interval ORDER BY id"));
    });
}
} // namespace

TEST_F(IntervalWriterTest, WritesOneIntervalPerChangeOfIdentity)
{
    IntervalWriter writer(database.db.writer());
    ASSERT_FALSE(writer.open());

    struct Step
    {
        ActivitySnapshot snapshot;
        std::vector<std::string> expected;
    };
    const Step steps[] = {
        {app(100, "org.gnome.gedit", "Text Editor"), {"1 100..open active org.gnome.gedit Text Editor - -"}},
        // Same identity: the instant, the name and the browser flag are ignored.
        {app(110, "org.gnome.gedit", "Gedit", std::nullopt, true),
         {"1 100..open active org.gnome.gedit Text Editor - -"}},
        {app(120, "chromium", "Chromium", site("example.com", QStringLiteral("/a"))),
         {"1 100..120 active org.gnome.gedit Text Editor - -",
          "2 120..open active chromium Chromium example.com /a browser"}},
        {app(130, "chromium", "Chromium", site("example.com", QStringLiteral("/b"))),
         {"1 100..120 active org.gnome.gedit Text Editor - -", "2 120..130 active chromium Chromium example.com /a browser",
          "3 130..open active chromium Chromium example.com /b browser"}},
        // The same page again: its path is part of the identity that is compared.
        {app(135, "chromium", "Chromium", site("example.com", QStringLiteral("/b")), true),
         {"1 100..120 active org.gnome.gedit Text Editor - -", "2 120..130 active chromium Chromium example.com /a browser",
          "3 130..open active chromium Chromium example.com /b browser"}},
        {app(140, "chromium", "Chromium", std::nullopt, true),
         {"1 100..120 active org.gnome.gedit Text Editor - -", "2 120..130 active chromium Chromium example.com /a browser",
          "3 130..140 active chromium Chromium example.com /b browser", "4 140..open active chromium Chromium - - browser"}},
        // Dated before the open interval's start (idle is dated at the last input): zero length.
        {ActivitySnapshot(ActivityState::idle, 135),
         {"1 100..120 active org.gnome.gedit Text Editor - -", "2 120..130 active chromium Chromium example.com /a browser",
          "3 130..140 active chromium Chromium example.com /b browser", "4 140..140 active chromium Chromium - - browser",
          "5 140..open idle - - - -"}},
        {ActivitySnapshot(ActivityState::idle, 150),
         {"1 100..120 active org.gnome.gedit Text Editor - -", "2 120..130 active chromium Chromium example.com /a browser",
          "3 130..140 active chromium Chromium example.com /b browser", "4 140..140 active chromium Chromium - - browser",
          "5 140..open idle - - - -"}},
        {ActivitySnapshot(ActivityState::locked, 200),
         {"1 100..120 active org.gnome.gedit Text Editor - -", "2 120..130 active chromium Chromium example.com /a browser",
          "3 130..140 active chromium Chromium example.com /b browser", "4 140..140 active chromium Chromium - - browser",
          "5 140..200 idle - - - -", "6 200..open locked - - - -"}},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.expected.back());
        writer.apply(step.snapshot);
        EXPECT_EQ(describe(database.intervals()), step.expected);
        ASSERT_TRUE(writer.open());
        EXPECT_EQ(describe(*writer.open()), step.expected.back());
    }
}

TEST_F(IntervalWriterTest, AdoptsTheNewestOpenIntervalAndContinuesFromIt)
{
    database.insert(test::interval(50, std::nullopt, ActivityState::active, QStringLiteral("older")));
    database.insert(test::interval(90, std::nullopt, ActivityState::active, QStringLiteral("kitty")));
    IntervalWriter writer(database.db.writer());
    ASSERT_TRUE(writer.open());
    EXPECT_EQ(writer.open()->id, 2);

    writer.apply(ActivitySnapshot(100, ActivityState::active, QStringLiteral("kitty"), std::nullopt, std::nullopt, false));
    EXPECT_EQ(database.intervals().size(), 2u);
    writer.apply(ActivitySnapshot(ActivityState::idle, 120));
    EXPECT_EQ(describe(database.intervals()),
              (std::vector<std::string>{"1 50..open active older - - -", "2 90..120 active kitty - - -",
                                        "3 120..open idle - - - -"}));
}

TEST_F(IntervalWriterTest, CloseEndsTheOpenIntervalNeverBeforeItsStart)
{
    IntervalWriter writer(database.db.writer());
    writer.close(10); // nothing open: nothing happens
    EXPECT_TRUE(database.intervals().empty());

    writer.apply(ActivitySnapshot(ActivityState::locked, 100));
    writer.close(90);
    EXPECT_FALSE(writer.open());
    writer.apply(ActivitySnapshot(ActivityState::locked, 200)); // same identity, but nothing is open
    EXPECT_EQ(describe(database.intervals()),
              (std::vector<std::string>{"1 100..100 locked - - - -", "2 200..open locked - - - -"}));
}

TEST_F(IntervalWriterTest, FailedWriteLeavesTheOpenIntervalAsItWas)
{
    // The insert of the next interval fails after the open one was closed in the same transaction.
    database.db.write([](Connection &db) {
        db.execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON activity_interval "
                                  "WHEN NEW.bundle_id = 'broken' BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    });
    IntervalWriter writer(database.db.writer());
    writer.apply(app(100, "org.gnome.gedit", "Text Editor"));
    const ActivityInterval before = *writer.open();

    EXPECT_THROW(writer.apply(app(120, "broken", "Broken")), DatabaseError);
    EXPECT_EQ(writer.open(), before);
    EXPECT_EQ(describe(database.intervals()),
              std::vector<std::string>{"1 100..open active org.gnome.gedit Text Editor - -"});

    writer.apply(app(130, "kitty", "kitty"));
    EXPECT_EQ(describe(database.intervals()),
              (std::vector<std::string>{"1 100..130 active org.gnome.gedit Text Editor - -",
                                        "2 130..open active kitty kitty - -"}));
}

TEST_F(IntervalWriterFile, ChangesMadeWhileAnotherProgramHoldsTheFileAreWrittenAfterwards)
{
    writer.apply(app(100, "org.gnome.gedit", "Text Editor"));

    std::optional<OtherProgram> other(std::in_place);
    ASSERT_TRUE(other->holdsTheWriteLock());
    EXPECT_THROW(writer.apply(app(120, "kitty", "kitty")), DatabaseError);
    writer.apply(app(125, "kitty", "kitty")); // repeats the waiting change: nothing to do
    EXPECT_THROW(writer.apply(app(130, "chromium", "Chromium")), DatabaseError);
    EXPECT_TRUE(writer.hasWaitingChanges());
    EXPECT_EQ(writer.open()->bundleId, QStringLiteral("org.gnome.gedit"));
    other.reset();

    writer.retry(); // the heartbeat's turn
    EXPECT_FALSE(writer.hasWaitingChanges());
    const std::vector<ActivityInterval> intervals = storedIntervals(database);
    EXPECT_EQ(describe(intervals),
              (std::vector<std::string>{"1 100..120 active org.gnome.gedit Text Editor - -", "2 120..130 active kitty kitty - -",
                                        "3 130..open active chromium Chromium - -"}));
}

TEST_F(IntervalWriterFile, ChangesMadeWhileTheDiskIsFullAreWrittenOnceThereIsRoom)
{
    writer.apply(app(100, "org.gnome.gedit", "Text Editor"));
    fillTheDisk(database);
    // a site's path longer than a page needs new pages, which the full file cannot have
    const Site longPath = site("example.org", QString(5000, u'p'));

    try {
        writer.apply(app(120, "chromium", "Chromium", longPath, true));
        ADD_FAILURE() << "the change fitted in the full file";
    } catch (const DatabaseError &error) {
        EXPECT_EQ(error.primaryCode(), SQLITE_FULL);
    }
    EXPECT_THROW(writer.apply(app(130, "kitty", "kitty")), DatabaseError) << "the change before it is written first";
    EXPECT_TRUE(writer.hasWaitingChanges());
    EXPECT_EQ(storedIntervals(database).size(), 1u);

    roomAgain(database);
    writer.retry();
    EXPECT_FALSE(writer.hasWaitingChanges());
    EXPECT_EQ(describe(storedIntervals(database)),
              (std::vector<std::string>{"1 100..120 active org.gnome.gedit Text Editor - -",
                                        "2 120..130 active chromium Chromium example.org " + std::string(5000, 'p')
                                            + " browser",
                                        "3 130..open active kitty kitty - -"}));
}

TEST_F(IntervalWriterTest, AClockStepCutsTheOpenIntervalAtTheOldTimeAndGoesOnFromTheNew)
{
    IntervalWriter writer(database.db.writer());
    writer.restamp(100, 50); // nothing open: nothing happens
    EXPECT_TRUE(database.intervals().empty());

    writer.apply(app(1000, "org.gnome.gedit", "Text Editor"));
    writer.restamp(1030, 1030 - 3600); // set back an hour
    writer.apply(app(1030 - 3600 + 20, "kitty", "kitty"));
    writer.restamp(1030 - 3600 + 50, 1030 - 3600 + 50 + 86400); // then forward a day
    writer.apply(ActivitySnapshot(ActivityState::idle, 1030 - 3600 + 50 + 86400 + 5));
    EXPECT_EQ(describe(database.intervals()),
              (std::vector<std::string>{"1 1000..1030 active org.gnome.gedit Text Editor - -",
                                        "2 -2570..-2550 active org.gnome.gedit Text Editor - -",
                                        "3 -2550..-2520 active kitty kitty - -",
                                        "4 83880..83885 active kitty kitty - -", "5 83885..open idle - - - -"}));
}

TEST_F(IntervalWriterFile, AClockStepWhileAnotherProgramHoldsTheFileIsWrittenInOrderAfterwards)
{
    writer.apply(app(1000, "org.gnome.gedit", "Text Editor"));

    std::optional<OtherProgram> other(std::in_place);
    ASSERT_TRUE(other->holdsTheWriteLock());
    EXPECT_THROW(writer.restamp(1030, 430), DatabaseError);
    EXPECT_THROW(writer.apply(app(440, "kitty", "kitty")), DatabaseError);
    // what a live view shows meanwhile
    EXPECT_EQ(describe(writer.unwritten()),
              (std::vector<std::string>{"1 1000..1030 active org.gnome.gedit Text Editor - -",
                                        "0 430..440 active org.gnome.gedit Text Editor - -",
                                        "0 440..open active kitty kitty - -"}));
    other.reset();

    writer.retry();
    const std::vector<ActivityInterval> intervals = storedIntervals(database);
    EXPECT_EQ(describe(intervals),
              (std::vector<std::string>{"1 1000..1030 active org.gnome.gedit Text Editor - -",
                                        "2 430..440 active org.gnome.gedit Text Editor - -",
                                        "3 440..open active kitty kitty - -"}));
}

TEST_F(IntervalWriterFile, AStopWhileAnotherProgramHoldsTheFileKeepsItsInstantAndTheNextStartBeginsAfterIt)
{
    writer.apply(app(100, "org.gnome.gedit", "Text Editor"));

    std::optional<OtherProgram> other(std::in_place);
    ASSERT_TRUE(other->holdsTheWriteLock());
    writer.setLockWaitMs(0);
    EXPECT_THROW(writer.close(150), DatabaseError);
    writer.close(170); // already closed, in memory: the first stop's instant stands
    EXPECT_EQ(describe(writer.unwritten()), std::vector<std::string>{"1 100..150 active org.gnome.gedit Text Editor - -"});
    EXPECT_THROW(writer.apply(app(200, "org.gnome.gedit", "Text Editor")), DatabaseError) << "nothing open to repeat";
    other.reset();

    writer.retry();
    EXPECT_EQ(describe(storedIntervals(database)),
              (std::vector<std::string>{"1 100..150 active org.gnome.gedit Text Editor - -",
                                        "2 200..open active org.gnome.gedit Text Editor - -"}));
}
