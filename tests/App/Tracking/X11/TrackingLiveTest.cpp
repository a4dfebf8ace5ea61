#include "FocusKit/Storage/Mappings/ActivityIntervalMapping.h"
#include "FocusKit/Storage/Sqlite/DatabaseQueue.h"
#include "FocusKit/Storage/Stores/HeartbeatStore.h"
#include "tests/App/Support/ChildProcess.h"
#include "tests/App/Support/LoggedInDesktop.h"
#include "tests/App/Support/RecordedIntervals.h"
#include "tests/App/Support/TestApplication.h"
#include "tests/App/Support/TestWindow.h"
#include "tests/App/Support/Waits.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

using namespace focuskit;
using namespace quillmark::testsupport;

namespace {

const QString managerPath = QStringLiteral("/org/freedesktop/login1");
const QString managerInterface = QStringLiteral("org.freedesktop.login1.Manager");
const QString sessionPath = QStringLiteral("/org/freedesktop/login1/session/c1");
const QString alphaId = QStringLiteral("org.example.AlphaEditor");
const QString betaId = QStringLiteral("org.example.BetaNotes");
constexpr int waitMs = 15000;

// The real focus stack in a driver process, on a private X display (openbox) and private system and
// session buses where python3-dbusmock plays logind with one session "c1" of ours. The data and
// config folders are temporary; the desktop entries come from the test's data folder.
class TrackingLiveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testApplication();
        ASSERT_TRUE(m_home.isValid());
        ASSERT_TRUE(m_desktop.start()) << m_desktop.error.toStdString();
        expectReply(m_desktop.logind.call(managerPath, QString::fromLatin1(DBusMock::mockInterface), "AddSession",
                                  {"c1", "seat0", quint32(1000), "tester", true}));
        ASSERT_TRUE(m_alpha.open(QStringLiteral("QuillmarkAlpha")));
        ASSERT_TRUE(m_beta.open(QStringLiteral("QuillmarkBeta")));
    }

    QProcessEnvironment driverEnvironment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment(); // DISPLAY of the test display
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_DIRS"), QStringLiteral(TEST_DATA_DIR));
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_desktop.systemBus.address());
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_desktop.sessionBus.address());
        environment.insert(QStringLiteral("XDG_SESSION_ID"), QStringLiteral("c1"));
        return environment;
    }

    /** Starts a driver and waits until it records. */
    bool startDriver(ChildProcess &driver, const QStringList &arguments = {})
    {
        if (!driver.start(QStringLiteral(QUILLMARK_TRACKING_DRIVER), arguments, driverEnvironment()))
            return false;
        return driver.readLine(waitMs) == QStringLiteral("tracking");
    }

    QString databasePath() const
    {
        return m_home.filePath(QStringLiteral("data/Quillmark/quillmark.sqlite"));
    }

    std::vector<ActivityInterval> intervals() const { return RecordedIntervals(databasePath()).all(); }

    std::optional<double> lastBeat() const
    {
        DatabaseQueue database = DatabaseQueue::openFile(databasePath());
        return database.read([](Connection &db) { return HeartbeatStore::lastBeat(db); });
    }

    std::vector<std::string> describedIntervals() const { return RecordedIntervals(databasePath()).described(); }
    bool waitForOpen(const std::string &expected) const
    {
        return RecordedIntervals(databasePath()).waitForOpen(expected, waitMs);
    }

    bool activate(const TestWindow &window) const
    {
        return m_desktop.display.activate(window.windowIdText());
    }

    void call(const QString &path, const QString &interface, const QString &method, const QVariantList &arguments)
    {
        expectReply(m_desktop.logind.call(path, interface, method, arguments));
    }
    void setLockedHint(bool locked)
    {
        call(sessionPath, QStringLiteral("org.freedesktop.login1.Session"), QStringLiteral("SetLockedHint"), {locked});
    }
    void prepareForSleep(bool starting)
    {
        call(managerPath, QString::fromLatin1(DBusMock::mockInterface), QStringLiteral("EmitSignal"),
             {managerInterface, QStringLiteral("PrepareForSleep"), QStringLiteral("b"), QVariantList{starting}});
    }
    static void expectReply(const QDBusMessage &reply)
    {
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    }

    QTemporaryDir m_home;
    LoggedInDesktop m_desktop;
    TestWindow m_alpha;
    TestWindow m_beta;
};

} // namespace

TEST_F(TrackingLiveTest, SwitchingWindowsRecordsDesktopIdsAndNames)
{
    ASSERT_TRUE(activate(m_alpha));
    ChildProcess driver;
    ASSERT_TRUE(startDriver(driver));
    ASSERT_TRUE(waitForOpen("active org.example.AlphaEditor Alpha Editor")) << ::testing::PrintToString(describedIntervals());

    ASSERT_TRUE(activate(m_beta));
    ASSERT_TRUE(waitForOpen("active org.example.BetaNotes Beta Notes")) << ::testing::PrintToString(describedIntervals());
    ASSERT_TRUE(activate(m_alpha));
    ASSERT_TRUE(waitForOpen("active org.example.AlphaEditor Alpha Editor"));

    // SIGTERM, as at logout: the open interval is closed at once, not left to crash recovery.
    driver.stop();
    const auto all = intervals();
    std::vector<std::string> apps;
    for (std::size_t i = 0; i < all.size(); ++i) {
        ASSERT_TRUE(all[i].endedAt) << i;
        if (i > 0) {
            EXPECT_EQ(all[i].startedAt, *all[i - 1].endedAt) << "a gap or an overlap before interval " << i;
        }
        // openbox may clear _NET_ACTIVE_WINDOW for a moment between two windows: no app then.
        if (all[i].bundleId)
            apps.push_back(RecordedIntervals::describe(all[i]));
    }
    EXPECT_EQ(apps, (std::vector<std::string>{"active org.example.AlphaEditor Alpha Editor",
                                              "active org.example.BetaNotes Beta Notes",
                                              "active org.example.AlphaEditor Alpha Editor"}));
    EXPECT_TRUE(lastBeat());
}

// Apps without a desktop entry (run from a terminal, AppImages): each gets an ID of its own from its
// WM_CLASS, or from its executable when the window has none, so every switch among them is recorded.
TEST_F(TrackingLiveTest, AppsWithoutDesktopEntriesAreToldApart)
{
    struct Window {
        const char *instance;
        const char *windowClass;
        std::string expected;
    };
    const std::vector<Window> windows{
        {"tool", "Tool", "active wm-class/tool/Tool Tool"},
        {"notepad.exe", "Wine", "active wm-class/notepad.exe/Wine Wine"},
        {"calc.exe", "Wine", "active wm-class/calc.exe/Wine Wine"},
        {"toolbox", "Toolbox", "active wm-class/toolbox/Toolbox Toolbox"},
        {"", "", "active executable/quillmark-test-window quillmark-test-window"},
    };
    std::vector<TestWindow> opened(windows.size());
    for (std::size_t i = 0; i < windows.size(); ++i) {
        ASSERT_TRUE(opened[i].open(TestWindow::Options()
                                       .withInstance(QString::fromUtf8(windows[i].instance))
                                       .withClass(QString::fromUtf8(windows[i].windowClass))));
    }
    ASSERT_TRUE(activate(m_alpha));
    ChildProcess driver;
    ASSERT_TRUE(startDriver(driver));
    ASSERT_TRUE(waitForOpen("active org.example.AlphaEditor Alpha Editor"));

    std::vector<std::string> expected{"active org.example.AlphaEditor Alpha Editor"};
    for (std::size_t i = 0; i <= windows.size(); ++i) {
        const std::size_t w = i % windows.size(); // ends where it began: the same ID again
        ASSERT_TRUE(activate(opened[w]));
        ASSERT_TRUE(waitForOpen(windows[w].expected)) << ::testing::PrintToString(describedIntervals());
        expected.push_back(windows[w].expected);
    }

    driver.stop();
    std::vector<std::string> apps;
    for (const ActivityInterval &i : intervals()) {
        if (i.bundleId) // openbox may clear _NET_ACTIVE_WINDOW for a moment between two windows
            apps.push_back(RecordedIntervals::describe(i));
    }
    EXPECT_EQ(apps, expected);
}

TEST_F(TrackingLiveTest, IdleLastsUntilInputEvenWhenAWindowComesForward)
{
    ASSERT_TRUE(m_desktop.display.xdotool({"mousemove", "10", "10"}));
    ASSERT_TRUE(activate(m_alpha));
    ChildProcess driver;
    ASSERT_TRUE(startDriver(driver, {"--idle-threshold", "2", "--idle-poll", "0.2"}));
    ASSERT_TRUE(waitForOpen("active org.example.AlphaEditor Alpha Editor"));
    ASSERT_TRUE(waitForOpen("idle")) << ::testing::PrintToString(describedIntervals());

    // A window raised while the user is away: activating it is no input to the X server.
    ASSERT_TRUE(activate(m_beta));
    const std::vector<std::string> stillIdle{"active org.example.AlphaEditor Alpha Editor", "idle"};
    EXPECT_TRUE(holdsFor([&] { return describedIntervals() == stillIdle; }, 1500))
        << ::testing::PrintToString(describedIntervals());

    ASSERT_TRUE(m_desktop.display.xdotool({"mousemove", "200", "150"}));
    ASSERT_TRUE(waitForOpen("active org.example.BetaNotes Beta Notes")) << ::testing::PrintToString(describedIntervals());
    const auto all = intervals();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_LT(all[1].startedAt, all[1].endedAt.value_or(0)); // idle began at the last input, before it was seen
}

TEST_F(TrackingLiveTest, SleepAndLockBecomeIntervals)
{
    ASSERT_TRUE(activate(m_alpha));
    ChildProcess driver;
    ASSERT_TRUE(startDriver(driver));
    ASSERT_TRUE(waitForOpen("active org.example.AlphaEditor Alpha Editor"));

    setLockedHint(true);
    ASSERT_TRUE(waitForOpen("locked")) << ::testing::PrintToString(describedIntervals());
    prepareForSleep(true);
    ASSERT_TRUE(waitForOpen("asleep")) << ::testing::PrintToString(describedIntervals());
    prepareForSleep(false);
    ASSERT_TRUE(waitForOpen("locked")) << ::testing::PrintToString(describedIntervals());
    setLockedHint(false);
    ASSERT_TRUE(waitForOpen("active org.example.AlphaEditor Alpha Editor"));

    EXPECT_EQ(describedIntervals(),
              (std::vector<std::string>{"active org.example.AlphaEditor Alpha Editor", "locked", "asleep", "locked",
                                        "active org.example.AlphaEditor Alpha Editor"}));
}

TEST_F(TrackingLiveTest, KilledTrackerIsClosedAtItsLastHeartbeat)
{
    ASSERT_TRUE(activate(m_alpha));
    ChildProcess crashing;
    ASSERT_TRUE(startDriver(crashing, {"--heartbeat-seconds", "0.2"}));
    ASSERT_TRUE(waitForOpen("active org.example.AlphaEditor Alpha Editor"));
    const double startedAt = intervals().back().startedAt;
    ASSERT_TRUE(QTest::qWaitFor([&] { return lastBeat().value_or(0) > startedAt + 0.5; }, waitMs));

    ASSERT_EQ(::kill(pid_t(crashing.pid()), SIGKILL), 0);
    crashing.stop(); // reaps it
    const std::optional<double> beat = lastBeat();
    ASSERT_TRUE(beat);
    ASSERT_FALSE(intervals().back().endedAt) << "the killed tracker closed its interval after all";

    ChildProcess next;
    ASSERT_TRUE(startDriver(next));
    const auto all = intervals();
    ASSERT_EQ(all.size(), 2u) << ::testing::PrintToString(describedIntervals());
    EXPECT_EQ(all[0].endedAt, beat);
    EXPECT_EQ(RecordedIntervals::describe(all[1]), "active org.example.AlphaEditor Alpha Editor");
    EXPECT_GT(all[1].startedAt, *beat);
}

TEST_F(TrackingLiveTest, SecondTrackerOfTheSameUserIsRefused)
{
    ChildProcess first;
    ASSERT_TRUE(startDriver(first));

    QProcess second;
    second.setProcessEnvironment(driverEnvironment());
    second.start(QStringLiteral(QUILLMARK_TRACKING_DRIVER), {});
    ASSERT_TRUE(second.waitForFinished(waitMs));
    EXPECT_EQ(second.exitCode(), 2);
    EXPECT_FALSE(second.readAllStandardError().trimmed().isEmpty());
    EXPECT_EQ(intervals().size(), 1u);
}
