#include "App/Tracking/WorkspaceActivitySource.h"

#include "App/Tracking/TrackingEngine.h"
#include "FocusKit/Facade/AppDatabase.h"
#include "FocusKit/Storage/Mappings/ActivityIntervalMapping.h"
#include "tests/App/Fakes/FakeFrontmostAppMonitor.h"
#include "tests/App/Fakes/FakeInputIdleSource.h"
#include "tests/App/Fakes/FakeSessionStateMonitor.h"
#include "tests/App/Fakes/FakeTabPoller.h"
#include "tests/App/Support/GuiApplicationEnvironment.h"
#include "tests/App/Support/ScopedEnvironment.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

using namespace quillmark;
using focuskit::ActivitySnapshot;
using focuskit::ActivityState;
using focuskit::Site;

namespace {
AppIdentity app(const char *bundleId, const char *name, qint64 pid = 100)
{
    return AppIdentity{QString::fromUtf8(bundleId), QString::fromUtf8(name), pid};
}

/** "at state bundle site browser", short enough to read a sequence of snapshots at a glance. */
std::string describe(const ActivitySnapshot &s)
{
    QString text = QString::number(qint64(s.at())) + u' ' + focuskit::toString(s.state());
    if (s.bundleID())
        text += u' ' + *s.bundleID();
    if (s.site())
        text += u' ' + s.site()->host + s.site()->path.value_or(QString());
    if (s.isBrowser())
        text += QStringLiteral(" browser");
    return text.toStdString();
}

struct WorkspaceActivitySourceTest : ::testing::Test
{
    FakeFrontmostAppMonitor frontmost;
    FakeInputIdleSource input;
    FakeSessionStateMonitor session;
    FakeTabPoller tabs;
    double now = 1000;
    WorkspaceActivitySource source{frontmost, input, session, tabs, [this] { return now; }};
    std::vector<std::string> snapshots;

    void SetUp() override
    {
        tabs.readable = {QStringLiteral("chromium")};
        tabs.unreadable = {QStringLiteral("torbrowser")};
        frontmost.setCurrent(app("org.gnome.gedit", "Text Editor"));
        source.onChange = [this](const ActivitySnapshot &s) { snapshots.push_back(describe(s)); };
    }

    /** One idle poll after `seconds` without input. */
    void pollIdle(double seconds)
    {
        input.setIdleSeconds(seconds);
        source.idleMonitor().poll();
    }
    std::vector<std::string> take() { return std::exchange(snapshots, {}); }
    using Lines = std::vector<std::string>;

    /** What happens, and the snapshots it must produce. */
    struct Step
    {
        const char *event;
        std::function<void(WorkspaceActivitySourceTest &)> act;
        Lines expected;
    };
    void play(std::span<const Step> steps)
    {
        for (const Step &step : steps) {
            SCOPED_TRACE(step.event);
            step.act(*this);
            EXPECT_EQ(take(), step.expected);
        }
    }
};
} // namespace

TEST_F(WorkspaceActivitySourceTest, StartEmitsAtOnceAndNeverDoublesAnObserver)
{
    source.start();
    source.start();
    EXPECT_EQ(take(), (Lines{"1000 active org.gnome.gedit", "1000 active org.gnome.gedit"}));
    EXPECT_TRUE(source.idleMonitor().isPolling());

    now = 1010;
    frontmost.setCurrent(app("kitty", "kitty"));
    EXPECT_EQ(take(), (Lines{"1010 active kitty"}));
}

TEST_F(WorkspaceActivitySourceTest, StartReadsALockThatPredatesIt)
{
    session.setLocked(true);
    source.start();
    EXPECT_EQ(take(), (Lines{"1000 locked"}));
}

TEST_F(WorkspaceActivitySourceTest, AsleepOverLockedOverIdleOverActive)
{
    source.start();
    take();
    const Step steps[] = {
        {"idle poll at 150 s", [](auto &t) { t.now = 1200; t.pollIdle(150); }, {"1050 idle"}},
        {"lock while idle", [](auto &t) { t.now = 1210; t.session.setLocked(true); }, {"1210 locked"}},
        {"activation while locked", [](auto &t) { t.input.setIdleSeconds(1); t.frontmost.setCurrent(app("kitty", "kitty")); },
         {"1210 locked"}},
        {"poll sees the fresh input", [](auto &t) { t.now = 1211; t.pollIdle(2); }, {"1209 locked"}},
        {"sleep", [](auto &t) { t.now = 1300; t.session.simulateSleep(); }, {"1300 asleep"}},
        {"wake while locked", [](auto &t) { t.now = 5000; t.session.simulateWake(); }, {"5000 locked"}},
        // The activation above cleared idle: the user had just touched the keyboard.
        {"unlock", [](auto &t) { t.now = 5010; t.session.setLocked(false); }, {"5010 active kitty"}},
        {"idle again", [](auto &t) { t.now = 5200; t.pollIdle(130); }, {"5070 idle"}},
        {"fresh input", [](auto &t) { t.now = 5300; t.pollIdle(2); }, {"5298 active kitty"}},
    };
    play(steps);
}

TEST_F(WorkspaceActivitySourceTest, ActivationEndsIdleOnlyAfterRecentInput)
{
    source.start();
    now = 1200;
    pollIdle(150);
    ASSERT_EQ(take(), (Lines{"1000 active org.gnome.gedit", "1050 idle"}));

    // A window raises itself while the user is away: the X idle counter keeps running.
    now = 1300;
    input.setIdleSeconds(250);
    frontmost.setCurrent(app("org.gnome.Software", "Software"));
    EXPECT_EQ(take(), (Lines{"1300 idle"}));
    EXPECT_TRUE(source.isIdle());
    now = 1305;
    pollIdle(255);
    EXPECT_TRUE(take().empty());

    // The user comes back and switches windows.
    now = 1400;
    input.setIdleSeconds(0.5);
    frontmost.setCurrent(app("kitty", "kitty"));
    EXPECT_EQ(take(), (Lines{"1400 active kitty"}));
    pollIdle(3); // the monitor catches up; the source already knew
    EXPECT_EQ(take(), (Lines{"1397 active kitty"}));
}

// A compositor tells of idleness when it begins and ends: read then, not at the next poll, which
// may be a whole threshold away.
TEST_F(WorkspaceActivitySourceTest, ANoticeFromTheIdleSourceIsReadAtOnce)
{
    source.start();
    take();
    now = 1130;
    input.setIdleSeconds(120);
    input.onChange();
    EXPECT_EQ(take(), (Lines{"1010 idle"}));
    now = 1200;
    input.setIdleSeconds(0);
    input.onChange();
    EXPECT_EQ(take(), (Lines{"1200 active org.gnome.gedit"}));

    source.stop();
    EXPECT_FALSE(input.onChange);
}

TEST_F(WorkspaceActivitySourceTest, ReadableBrowserIsPolledOnlyWhileTheUserIsThere)
{
    source.start();
    frontmost.setCurrent(app("chromium", "Chromium", 42));
    ASSERT_TRUE(tabs.target());
    EXPECT_EQ(tabs.target()->pid, 42);

    // The first read completes the switch: one snapshot, dated when the browser came to the front.
    now = 1000.2;
    tabs.reportSite(Site{QStringLiteral("example.com"), QStringLiteral("/docs")});
    now = 1005;
    tabs.reportSite(Site{QStringLiteral("example.com"), QStringLiteral("/other")});
    EXPECT_EQ(tabs.starts(), 1); // a site change does not retarget
    now = 1200;
    pollIdle(130);
    EXPECT_FALSE(tabs.target());
    EXPECT_EQ(take(), (Lines{"1000 active org.gnome.gedit", "1000 active chromium example.com/docs browser",
                             "1005 active chromium example.com/other browser", "1070 idle"}));

    now = 1300;
    pollIdle(1);
    EXPECT_TRUE(tabs.target());
    EXPECT_TRUE(take().empty());
    tabs.reportSite(std::nullopt); // the poller starts afresh; its first read finds no page
    EXPECT_EQ(take(), (Lines{"1299 active chromium browser"}));
}

// Waiting for the tab's first read never loses or reorders a change, and lasts one poll at most.
TEST_F(WorkspaceActivitySourceTest, ABrowserWaitsForItsFirstReadOnePollAtMost)
{
    source.start();
    take();
    const Step steps[] = {
        {"a browser comes to the front", [](auto &t) { t.frontmost.setCurrent(app("chromium", "Chromium")); }, {}},
        {"another of its windows", [](auto &t) { t.now = 1000.5; t.frontmost.setCurrent(app("chromium", "Chromium", 101)); }, {}},
        {"another app before the read", [](auto &t) { t.now = 1001; t.frontmost.setCurrent(app("kitty", "kitty")); },
         {"1000 active chromium browser", "1001 active kitty"}},
        {"back to the browser, then locked",
         [](auto &t) {
             t.now = 1010;
             t.frontmost.setCurrent(app("chromium", "Chromium"));
             t.now = 1011;
             t.session.setLocked(true);
         },
         {"1010 active chromium browser", "1011 locked"}},
        {"unlocked into the browser, then stopped",
         [](auto &t) {
             t.now = 1020;
             t.session.setLocked(false);
             t.source.stop();
         },
         {"1020 active chromium browser"}},
    };
    play(steps);

    // No read within one poll interval: the browser goes on record without its site.
    tabs.intervalMs = 20;
    frontmost.setCurrent(app("org.gnome.gedit", "Text Editor"));
    source.start();
    take();
    now = 1030;
    frontmost.setCurrent(app("chromium", "Chromium"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !snapshots.empty(); }, 5000));
    EXPECT_EQ(take(), (Lines{"1030 active chromium browser"}));
    now = 1032;
    tabs.reportSite(Site{QStringLiteral("example.com"), std::nullopt});
    EXPECT_EQ(take(), (Lines{"1032 active chromium example.com browser"}));
}

TEST_F(WorkspaceActivitySourceTest, UnreadableBrowserAndNoFrontApp)
{
    source.start();
    frontmost.setCurrent(app("torbrowser", "Tor Browser"));
    EXPECT_FALSE(tabs.target());
    frontmost.setCurrent(std::nullopt);
    EXPECT_EQ(take(), (Lines{"1000 active org.gnome.gedit", "1000 active torbrowser browser", "1000 active"}));
}

TEST_F(WorkspaceActivitySourceTest, WithoutHandlerFlagsAndPollerStillFollow)
{
    source.onChange = nullptr;
    source.start();
    frontmost.setCurrent(app("chromium", "Chromium"));
    EXPECT_TRUE(tabs.target());
    session.setLocked(true);
    EXPECT_TRUE(source.isLocked());
    EXPECT_FALSE(tabs.target());
}

TEST_F(WorkspaceActivitySourceTest, StopEndsEveryObservationButKeepsTheFlags)
{
    source.start();
    frontmost.setCurrent(app("chromium", "Chromium"));
    session.setLocked(true);
    source.stop();
    take();

    EXPECT_FALSE(source.idleMonitor().isPolling());
    EXPECT_FALSE(tabs.onSiteChange);
    session.setLocked(false);
    session.simulateSleep();
    frontmost.setCurrent(app("kitty", "kitty"));
    EXPECT_TRUE(take().empty());
    EXPECT_TRUE(source.isLocked());
}

TEST_F(WorkspaceActivitySourceTest, SleepIsRecordedBeforeTheDelayIsReleased)
{
    bool heldWhileHandled = false;
    source.onChange = [&](const ActivitySnapshot &s) {
        if (s.state() == ActivityState::asleep)
            heldWhileHandled = session.isHoldingSleep();
    };
    source.start();
    session.simulateSleep();
    EXPECT_TRUE(heldWhileHandled);
    EXPECT_FALSE(session.isHoldingSleep());
}

TEST_F(WorkspaceActivitySourceTest, UnavailableWhenTheFrontWindowOrTheIdleTimeCannotBeSeen)
{
    EXPECT_FALSE(source.unavailableReason());
    // Without idle time, time away would be recorded as active.
    input.setAvailable(false);
    const std::optional<QString> noIdle = source.unavailableReason();
    ASSERT_TRUE(noIdle);
    EXPECT_TRUE(noIdle->contains(QStringLiteral("step away"))) << noIdle->toStdString();
    // The front-window source words its own reason: it knows what this desktop lacks.
    frontmost.setAvailable(false);
    EXPECT_EQ(source.unavailableReason(), frontmost.unavailableReason());
}

// What the switch leaves on file, through the tracking engine's real interval writer: one interval for
// the browser, with its site, from the moment it came to the front.
TEST_F(WorkspaceActivitySourceTest, ASwitchToABrowserIsOneIntervalOnFile)
{
    QTemporaryDir folder;
    testsupport::ScopedEnvironment environment;
    environment.set("TMPDIR", folder.path().toLocal8Bit());
    focuskit::AppDatabase database(focuskit::DatabaseLocation::temporary(QStringLiteral("switch")), [this] { return now; });
    TrackingEngine engine(database, source, now);
    engine.start();

    now = 1010;
    frontmost.setCurrent(app("chromium", "Chromium"));
    now = 1010.1;
    tabs.reportSite(Site{QStringLiteral("example.com"), QStringLiteral("/docs")});
    now = 1040;
    frontmost.setCurrent(app("org.gnome.gedit", "Text Editor"));
    engine.stop(1050);

    std::vector<std::string> rows;
    for (const focuskit::ActivityInterval &interval : database.read([](focuskit::Connection &db) {
             return focuskit::Records::fetchAll<focuskit::ActivityInterval>(
                 db, QStringLiteral("SELECT * FROM activity_interval ORDER BY id"));
         }))
        rows.push_back(std::to_string(qint64(interval.startedAt)) + "-" + std::to_string(qint64(*interval.endedAt)) + " "
                       + interval.bundleId->toStdString() + " " + interval.host.value_or(QString()).toStdString());
    EXPECT_EQ(rows, (Lines{"1000-1010 org.gnome.gedit ", "1010-1040 chromium example.com", "1040-1050 org.gnome.gedit "}));
}
