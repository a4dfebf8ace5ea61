#include "App/Tracking/TrackingEngine.h"

#include "FocusKit/Storage/Sqlite/DatabaseError.h"
#include "FocusKit/Tracking/ActivitySource.h"
#include "FocusKit/Storage/Stores/HeartbeatStore.h"
#include "FocusKit/Base/SteadyClock.h"
#include "FocusKit/Tracking/IntervalBacklogFile.h"
#include "tests/App/Support/GuiApplicationEnvironment.h"
#include "tests/FocusKit/Storage/StorageTestSupport.h"
#include "tests/FocusKit/Tracking/TrackingDatabase.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <tuple>

using namespace quillmark;
using namespace focuskit;

namespace {
class FakeActivitySource : public ActivitySource
{
public:
    std::optional<ActivitySnapshot> current;
    std::optional<QString> reason;
    int starts = 0;
    int stops = 0;

    void start() override
    {
        ++starts;
        if (onChange && current)
            onChange(*current);
    }
    void stop() override { ++stops; }
    std::optional<QString> unavailableReason() const override { return reason; }
    void emitSnapshot(const ActivitySnapshot &snapshot)
    {
        current = snapshot;
        if (onChange)
            onChange(snapshot);
    }
};

ActivitySnapshot active(double at, const char *bundleId)
{
    return ActivitySnapshot(at, ActivityState::active, QString::fromUtf8(bundleId), std::nullopt, std::nullopt, false);
}

QStringList capturedWarnings;
void captureWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        capturedWarnings.append(message);
}

struct TrackingEngineTest : ::testing::Test
{
    focuskit::test::TrackingDatabase database;
    FakeActivitySource source;
    double &clock = database.now;

    void SetUp() override { clock = 500; }
    std::unique_ptr<TrackingEngine> makeEngine(double now = 1000, double heartbeatSeconds = 30)
    {
        return std::make_unique<TrackingEngine>(database.db, source, now, heartbeatSeconds);
    }
    std::optional<double> lastBeat()
    {
        return database.db.read([](Connection &db) { return HeartbeatStore::lastBeat(db); });
    }
};
} // namespace

TEST_F(TrackingEngineTest, ConstructionRecoversBeforeAdoptingAnOpenInterval)
{
    database.insert(focuskit::test::interval(100, std::nullopt, ActivityState::active, QStringLiteral("kitty")));
    database.db.write([](Connection &db) { HeartbeatStore::beat(160, db); });

    const auto engine = makeEngine(1000);
    EXPECT_EQ(engine->recovery(), (CrashRecovery::Outcome{1, 160.0, false}));
    EXPECT_FALSE(engine->writer().open());
    EXPECT_FALSE(engine->isRunning());
    EXPECT_EQ(database.intervals().at(0).endedAt, 160);
}

TEST_F(TrackingEngineTest, StartAndStopAreIdempotent)
{
    const auto engine = makeEngine();
    int runningChanges = 0;
    QObject::connect(engine.get(), &TrackingEngine::isRunningChanged, [&] { ++runningChanges; });
    source.current = active(1000, "kitty");

    engine->start();
    const QTimer *timer = engine->heartbeatTimer();
    clock = 600;
    engine->start();
    EXPECT_EQ(source.starts, 1);
    EXPECT_EQ(engine->heartbeatTimer(), timer);
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->interval(), 30000);
    EXPECT_EQ(lastBeat(), 500); // one first beat, at start
    EXPECT_EQ(engine->latest(), source.current);

    engine->stop(1100);
    engine->stop(1200);
    EXPECT_EQ(source.stops, 1);
    EXPECT_EQ(runningChanges, 2);
    EXPECT_EQ(database.intervals().at(0).endedAt, 1100);
}

TEST_F(TrackingEngineTest, StopClosesAtTheGivenInstantAndForgetsTheSnapshot)
{
    const auto engine = makeEngine();
    source.current = active(1000, "kitty");
    engine->start();
    source.emitSnapshot(active(1010, "org.gnome.gedit"));

    engine->stop(900); // before the open interval's start: zero length
    EXPECT_FALSE(engine->latest());
    EXPECT_FALSE(engine->heartbeatTimer());
    EXPECT_FALSE(source.onChange);
    EXPECT_FALSE(engine->writer().open());

    // The source would report the same app again: after a stop that still opens a new interval.
    source.current = active(2000, "org.gnome.gedit");
    engine->start();
    const auto intervals = database.intervals();
    ASSERT_EQ(intervals.size(), 3u);
    EXPECT_EQ(intervals[1].endedAt, 1010);
    EXPECT_EQ(intervals[2].startedAt, 2000);
    EXPECT_FALSE(intervals[2].endedAt);
}

// The launch puts the start off until the program has shown itself: what the source sees then has
// held since the launch, unless the source dates it earlier itself.
TEST_F(TrackingEngineTest, APutOffStartDatesWhatTheSourceSeesAtItsStartFromWhenItWasPutOff)
{
    struct Case { double seenAt; double startedAt; };
    for (const Case c : {Case{1005, 1000}, Case{990, 990}}) {
        SCOPED_TRACE(c.seenAt);
        database.db.write([](Connection &db) { db.execute(QStringLiteral("DELETE FROM activity_interval")); });
        const auto engine = makeEngine(900);
        source.current = active(c.seenAt, "kitty");
        engine->startLater(1000);
        EXPECT_FALSE(engine->isRunning());
        EXPECT_TRUE(database.intervals().empty());

        engine->startPending();
        EXPECT_TRUE(engine->isRunning());
        ASSERT_EQ(database.intervals().size(), 1u);
        EXPECT_EQ(database.intervals().front().startedAt, c.startedAt);
        EXPECT_EQ(engine->latest(), active(c.startedAt, "kitty"));
        // later snapshots keep their own time
        source.emitSnapshot(active(1010, "org.gnome.gedit"));
        EXPECT_EQ(database.intervals().back().startedAt, 1010);
        engine->startPending(); // ran already
        engine->stop(1020);
    }
}

TEST_F(TrackingEngineTest, AStopOrAStartMeanwhileTakesThePutOffStartsPlace)
{
    const auto engine = makeEngine(900);
    source.current = active(1005, "kitty");
    engine->startLater(1000);
    engine->stop(1002); // a logout before the program showed itself
    EXPECT_FALSE(engine->hasPendingStart());
    engine->startPending();
    EXPECT_FALSE(engine->isRunning());
    EXPECT_EQ(source.starts, 0);

    engine->startLater(1000);
    engine->start(); // the user turned tracking on: that start is dated now
    EXPECT_FALSE(engine->hasPendingStart());
    engine->startPending();
    EXPECT_EQ(source.starts, 1);
    ASSERT_EQ(database.intervals().size(), 1u);
    EXPECT_EQ(database.intervals().front().startedAt, 1005);
    engine->startLater(900); // running already
    EXPECT_FALSE(engine->hasPendingStart());
}

TEST_F(TrackingEngineTest, FailedWriteIsLoggedAndTheLatestSnapshotKept)
{
    const auto engine = makeEngine();
    source.current = active(1000, "kitty");
    engine->start();
    database.db.write([](Connection &db) {
        db.execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON activity_interval "
                                  "BEGIN SELECT RAISE(ABORT, 'disk gone'); END"));
    });

    capturedWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureWarnings);
    source.emitSnapshot(active(1010, "org.gnome.gedit"));
    source.emitSnapshot(active(1020, "org.gnome.Nautilus"));
    qInstallMessageHandler(previous);

    ASSERT_EQ(capturedWarnings.size(), 2);
    EXPECT_TRUE(capturedWarnings[0].startsWith(QStringLiteral("[Quillmark] interval write failed: ")))
        << capturedWarnings[0].toStdString();
    EXPECT_TRUE(capturedWarnings[0].contains(QStringLiteral("disk gone")));
    EXPECT_EQ(engine->latest(), active(1020, "org.gnome.Nautilus"));
    EXPECT_EQ(engine->writer().open()->bundleId, QStringLiteral("kitty"));
}

TEST_F(TrackingEngineTest, HeartbeatRepeatsAndAFailedBeatIsIgnored)
{
    const auto engine = makeEngine(1000, 0.01);
    database.db.write([](Connection &db) {
        db.execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON heartbeat "
                                  "WHEN NEW.at < 0 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    });
    clock = -1;
    engine->start(); // the first beat fails silently
    EXPECT_EQ(lastBeat(), std::nullopt);

    clock = 700;
    QElapsedTimer elapsed;
    elapsed.start();
    while (lastBeat() != 700 && elapsed.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    EXPECT_EQ(lastBeat(), 700);

    engine->stop(1000);
    clock = 800;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(lastBeat(), 700); // stop leaves the time of the last beat
}

TEST_F(TrackingEngineTest, SourceThatCannotSeeTheFrontAppKeepsTrackingOff)
{
    const auto engine = makeEngine();
    source.reason = QStringLiteral("no front window");
    source.current = active(1000, "kitty");

    engine->start();
    EXPECT_FALSE(engine->isRunning());
    EXPECT_EQ(engine->unavailableReason(), QStringLiteral("no front window"));
    EXPECT_EQ(source.starts, 0);
    EXPECT_TRUE(database.intervals().empty());
    EXPECT_EQ(lastBeat(), std::nullopt);

    source.reason.reset();
    engine->start();
    EXPECT_TRUE(engine->isRunning());
    EXPECT_TRUE(engine->unavailableReason().isEmpty());
}

TEST_F(TrackingEngineTest, FollowsTheSourceAsItStartsAndStopsSeeing)
{
    const auto engine = makeEngine();
    const auto turn = [this](std::optional<QString> reason) {
        source.reason = std::move(reason);
        source.onAvailabilityChange();
    };
    source.current = active(1000, "kitty");
    turn(QStringLiteral("KWin has not loaded the script"));
    engine->start();
    ASSERT_FALSE(engine->isRunning());

    turn(std::nullopt); // KWin loaded it
    EXPECT_TRUE(engine->isRunning());
    EXPECT_TRUE(engine->unavailableReason().isEmpty());

    clock = 1060;
    turn(QStringLiteral("KWin left"));
    EXPECT_FALSE(engine->isRunning());
    EXPECT_EQ(engine->unavailableReason(), QStringLiteral("KWin left"));
    ASSERT_EQ(database.intervals().size(), 1u);
    EXPECT_EQ(database.intervals().front().endedAt, 1060); // nothing recorded past what the source saw

    source.current = active(1070, "kitty");
    turn(std::nullopt);
    EXPECT_TRUE(engine->isRunning());

    // Turned off by the user while it waits: seeing again does not turn it on.
    turn(QStringLiteral("KWin left"));
    engine->stop(clock);
    turn(std::nullopt);
    EXPECT_FALSE(engine->isRunning());
}

TEST(TrackingEngineClock, AStepOfTheWallClockCutsTheOpenIntervalThereWhileTracking)
{
    double wall = 1000;
    double elapsed = 0;
    SteadyClock clock([&wall] { return wall; }, [&elapsed] { return elapsed; });
    AppDatabase database(DatabaseLocation::inMemory(), clock.clock());
    FakeActivitySource source;
    source.current = active(1000, "kitty");
    TrackingEngine engine(database, source, clock.now());
    const auto pass = [&](double seconds) {
        wall += seconds;
        elapsed += seconds;
    };
    const auto intervals = [&database] {
        return database.read([](Connection &db) {
            return Records::fetchAll<ActivityInterval>(db, QStringLiteral("SELECT * FROM activity_interval ORDER BY id"));
        });
    };

    engine.start();
    pass(30);
    wall -= 3600;
    EXPECT_FALSE(engine.followClockStep()) << "without a clock nothing is taken";
    engine.setClock(&clock);
    EXPECT_EQ(engine.followClockStep(), -3600);
    EXPECT_FALSE(engine.followClockStep());
    EXPECT_EQ(database.read([](Connection &db) { return HeartbeatStore::lastBeat(db); }), 1030 - 3600)
        << "crash recovery cuts at the new time";
    pass(10);
    source.emitSnapshot(active(clock.now(), "editor"));
    pass(10);
    engine.stop(clock.now());

    pass(5);
    wall += 86400;
    EXPECT_EQ(engine.followClockStep(), 86400) << "taken while stopped too";
    EXPECT_DOUBLE_EQ(clock.now(), wall);

    std::vector<std::pair<double, double>> spans;
    for (const ActivityInterval &interval : intervals())
        spans.emplace_back(interval.startedAt, interval.endedAt.value_or(-1));
    EXPECT_EQ(spans, (std::vector<std::pair<double, double>>{{1000, 1030}, {1030 - 3600, 1040 - 3600}, {1040 - 3600, 1050 - 3600}}));
}

namespace {
/** The engine over the user's data file in a temporary home, which another program can lock. */
struct TrackingEngineFileTest : ::testing::Test
{
    focuskit::testing::TemporaryHome home;
    std::optional<AppDatabase> database{std::in_place, DatabaseLocation::production()};
    FakeActivitySource source;

    QString path() const { return *DatabaseLocation::production().path(); }
    QString keptPath() const { return IntervalBacklogFile::pathBeside(path()); }
    /** Another program's connection holding the file's write lock until it commits. */
    Connection lockedByAnother() const
    {
        Connection other = Connection::openFile(path());
        other.execute(QStringLiteral("BEGIN EXCLUSIVE"));
        return other;
    }
    /** Tracking kitty from 1000, then editor from 1010 while `other` holds the file, stopped at
        1030: the switch and the stop wait. */
    std::unique_ptr<TrackingEngine> stoppedWithASwitchWaiting(std::optional<Connection> &other)
    {
        source.current = active(1000, "kitty");
        auto engine = std::make_unique<TrackingEngine>(*database, source, 1000);
        engine->start();
        other.emplace(lockedByAnother());
        source.emitSnapshot(active(1010, "editor"));
        engine->stop(1030);
        return engine;
    }
    std::vector<std::tuple<double, std::optional<double>, QString>> stored()
    {
        std::vector<std::tuple<double, std::optional<double>, QString>> rows;
        for (const ActivityInterval &i : database->read([](Connection &db) {
                 return Records::fetchAll<ActivityInterval>(db, QStringLiteral("SELECT * FROM activity_interval ORDER BY id"));
             }))
            rows.emplace_back(i.startedAt, i.endedAt, i.bundleId.value_or(QString()));
        return rows;
    }
};
using Rows = std::vector<std::tuple<double, std::optional<double>, QString>>;
} // namespace

TEST_F(TrackingEngineFileTest, AFileHeldByAnotherProgramIsAHoldupUntilACheckFindsItFree)
{
    source.current = active(1000, "kitty");
    TrackingEngine engine(*database, source, 1000);
    QSignalSpy holdups(&engine, &TrackingEngine::holdupChanged);
    engine.start();

    Connection other = lockedByAnother();
    source.emitSnapshot(active(1010, "editor"));
    EXPECT_EQ(engine.holdup(), RecordingHoldup::fileHeld);
    source.emitSnapshot(active(1020, "kitty"));
    engine.checkStorage();
    EXPECT_EQ(engine.holdup(), RecordingHoldup::fileHeld);
    EXPECT_EQ(holdups.count(), 1);

    other.execute(QStringLiteral("COMMIT"));
    engine.checkStorage();
    EXPECT_EQ(engine.holdup(), RecordingHoldup::none);
    EXPECT_EQ(holdups.count(), 2);
    EXPECT_EQ(stored(), (Rows{{1000, 1010, QStringLiteral("kitty")}, {1010, 1020, QStringLiteral("editor")},
                              {1020, std::nullopt, QStringLiteral("kitty")}}));
}

TEST_F(TrackingEngineFileTest, WhatTheFileStillRefusesAtTheEndIsKeptAndStoredFirstAtTheNextStart)
{
    {
        std::optional<Connection> other;
        stoppedWithASwitchWaiting(other)->settleBeforeExit(0);
        EXPECT_TRUE(QFile::exists(keptPath()));
    }
    EXPECT_EQ(stored(), (Rows{{1000, std::nullopt, QStringLiteral("kitty")}}));
    database.reset();

    database.emplace(DatabaseLocation::production());
    TrackingEngine next(*database, source, 5000);
    EXPECT_EQ(next.recovery(), CrashRecovery::Outcome::none()) << "nothing was left open";
    EXPECT_EQ(stored(), (Rows{{1000, 1010, QStringLiteral("kitty")}, {1010, 1030, QStringLiteral("editor")}}));
    EXPECT_FALSE(QFile::exists(keptPath()));
}

TEST_F(TrackingEngineFileTest, ALockLetGoWhileTheProgramEndsIsWaitedForAndNothingIsKeptAside)
{
    std::optional<Connection> other;
    const std::unique_ptr<TrackingEngine> engine = stoppedWithASwitchWaiting(other);
    // a backup that holds the file for a moment; how long it holds it is the case itself
    std::thread backup([&other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        other->execute(QStringLiteral("COMMIT"));
    });
    engine->settleBeforeExit(30000);
    backup.join();
    EXPECT_EQ(stored(), (Rows{{1000, 1010, QStringLiteral("kitty")}, {1010, 1030, QStringLiteral("editor")}}));
    EXPECT_FALSE(QFile::exists(keptPath()));
}
