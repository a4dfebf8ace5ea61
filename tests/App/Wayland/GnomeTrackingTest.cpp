#include "App/Platform/Gnome/GnomeShellExtension.h"
#include "App/Tracking/IdleMonitor.h"
#include "App/Platform/Gnome/ShellExtensionFrontmostAppMonitor.h"
#include "FocusKit/Storage/Mappings/ActivityIntervalMapping.h"
#include "FocusKit/Storage/Sqlite/DatabaseQueue.h"
#include "tests/App/Support/ChildProcess.h"
#include "tests/App/Support/RecordedIntervals.h"
#include "tests/App/Support/TestApplication.h"
#include "tests/App/Support/Waits.h"
#include "tests/App/Wayland/GnomeSession.h"
#include "tests/App/Wayland/TypingThenAway.h"

#include <QDBusMessage>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace focuskit;
using namespace quillmark;
using namespace quillmark::testsupport;

namespace {

// The real focus stack in a driver process inside a headless GNOME Shell session, beside real GTK
// apps on Wayland, a Qt app and xterm on XWayland.
class GnomeTrackingTest : public ::testing::Test
{
protected:
    void start(const GnomeSession::Options &options)
    {
        testApplication();
        ASSERT_TRUE(m_session.start(options)) << m_session.errorString().toStdString();
    }

    /** Starts an app of the session and focuses its window. */
    qint64 launch(ChildProcess &app, const QString &program, const QStringList &arguments,
                  const QList<std::pair<QString, QString>> &variables = {})
    {
        QProcessEnvironment environment = m_session.clientEnvironment();
        for (const auto &[name, value] : variables)
            environment.insert(name, value);
        if (!app.start(program, arguments, environment))
            return 0;
        EXPECT_TRUE(m_session.focusProcess(app.pid())) << program.toStdString();
        return app.pid();
    }

    bool startDriver(const QStringList &arguments = {})
    {
        QProcessEnvironment environment = m_session.clientEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_DIRS"), QStringLiteral(TEST_DATA_DIR ":/usr/share"));
        if (!m_driver.start(QStringLiteral(QUILLMARK_TRACKING_DRIVER), arguments, environment))
            return false;
        return m_driver.readLine(programStartMs) == QStringLiteral("tracking");
    }

    RecordedIntervals recorded() const
    {
        return RecordedIntervals(m_session.homePath(QStringLiteral("data/Quillmark/quillmark.sqlite")));
    }
    std::vector<ActivityInterval> intervals() const { return recorded().all(); }
    std::vector<std::string> described() const { return recorded().described(); }
    bool waitForOpen(const std::string &expected) const { return recorded().waitForOpen(expected); }

    /** Focuses the window of pid and waits until the change is recorded; the interval it opened
        may have ended already (a short idle threshold passes while a loaded machine runs the test). */
    bool focusAndWait(qint64 pid, const std::string &expected)
    {
        const std::size_t from = recorded().nextChange();
        return m_session.focusProcess(pid) && recorded().waitForRecorded(expected, from);
    }

    GnomeSession m_session;
    ChildProcess m_driver;
};

const QList<std::pair<QString, QString>> gtkOnWayland{{QStringLiteral("GDK_BACKEND"), QStringLiteral("wayland")}};
// Qt joins the accessibility bus only while assistive technologies are on, or when told to.
const QList<std::pair<QString, QString>> qtOnXWayland{{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")},
                                                      {QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1")}};

} // namespace

// Without the extension: window activation on the accessibility bus names GTK apps on Wayland and a
// Qt app on XWayland; xterm, which does not speak AT-SPI, is recorded without an app (and so is
// the frame GNOME 44 and later draw around it, which does).
TEST_F(GnomeTrackingTest, AccessibilityBusNamesTheAppsThatAnnounceTheirWindows)
{
    start({});
    ChildProcess demo, zenity, quick, xterm;
    const qint64 xtermPid = launch(xterm, QStringLiteral("xterm"), {});
    const qint64 zenityPid = launch(zenity, QStringLiteral("zenity"), {QStringLiteral("--info"), QStringLiteral("--text=Hello")}, gtkOnWayland);
    const qint64 quickPid = launch(quick, QStringLiteral(QUILLMARK_TEST_QUICK_WINDOW), {}, qtOnXWayland);
    const qint64 demoPid = launch(demo, QStringLiteral("gtk3-demo"), {}, gtkOnWayland);
    ASSERT_TRUE(demoPid && zenityPid && quickPid && xtermPid);
    ASSERT_TRUE(startDriver());

    // In front before tracking started: found by asking the applications, not announced.
    ASSERT_TRUE(waitForOpen("active gtk3-demo GTK+ Demo")) << ::testing::PrintToString(described());
    // zenity 4 (Debian 13) has an entry of its own; zenity 3 has none and is named by its window class.
    const std::string zenityRecorded = QFile::exists(QStringLiteral("/usr/share/applications/org.gnome.Zenity.desktop"))
        ? "active org.gnome.Zenity Zenity"
        : "active wm-class/zenity/Zenity Zenity";
    ASSERT_TRUE(focusAndWait(zenityPid, zenityRecorded)) << ::testing::PrintToString(described());
    ASSERT_TRUE(focusAndWait(quickPid, "active org.example.QuickNotes Quick Notes")) << ::testing::PrintToString(described());
    ASSERT_TRUE(focusAndWait(xtermPid, "active")) << ::testing::PrintToString(described());
    ASSERT_TRUE(focusAndWait(demoPid, "active gtk3-demo GTK+ Demo")) << ::testing::PrintToString(described());

    m_driver.stop();
    const auto all = intervals();
    for (std::size_t i = 1; i < all.size(); ++i)
        EXPECT_EQ(all[i].startedAt, *all[i - 1].endedAt) << "a gap or an overlap before interval " << i;
}

// With Quillmark's extension loaded into the Shell: every window is named, xterm on XWayland
// included, and only the Shell may report.
TEST_F(GnomeTrackingTest, ShellExtensionNamesEveryWindowAndOnlyTheShellMayReport)
{
    start({.withFocusExtension = true});
    ChildProcess demo, xterm, unlisted;
    const qint64 unlistedPid = launch(unlisted, QStringLiteral(QUILLMARK_TEST_QT_WINDOW), {QStringLiteral("org.example.Unlisted")},
                                      {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland")}});
    const qint64 demoPid = launch(demo, QStringLiteral("gtk3-demo"), {}, gtkOnWayland);
    const qint64 xtermPid = launch(xterm, QStringLiteral("xterm"), {});
    ASSERT_TRUE(demoPid && xtermPid && unlistedPid);
    ASSERT_TRUE(startDriver());
    // The installer reads the version from the running Shell, and writes what that Shell loaded.
    std::optional<std::optional<int>> runningVersion;
    QObject context;
    GnomeShellExtension::readRunningShellMajorVersion(m_session.sessionBus(), generousWaitMs, &context,
                                                      [&](std::optional<int> major) { runningVersion = major; });
    ASSERT_TRUE(waitFor([&] { return runningVersion.has_value(); }, generousWaitMs * 2));
    EXPECT_EQ(*runningVersion, GnomeSession::installedShellMajorVersion());

    // The extension answers the driver's request at once: xterm is in front (named by its entry, as
    // the X11 path names it).
    ASSERT_TRUE(waitForOpen("active debian-xterm XTerm")) << ::testing::PrintToString(described());
    ASSERT_TRUE(focusAndWait(demoPid, "active gtk3-demo GTK+ Demo")) << ::testing::PrintToString(described());
    // A native app without an entry: by its app ID alone, as under KWin and Sway.
    ASSERT_TRUE(focusAndWait(unlistedPid, "active wm-class//org.example.Unlisted org.example.Unlisted"))
        << ::testing::PrintToString(described());

    QDBusMessage forged = QDBusMessage::createMethodCall(
        QStringLiteral("app.quillmark.Quillmark"), QString::fromLatin1(ShellExtensionFrontmostAppMonitor::objectPath),
        QString::fromLatin1(ShellExtensionFrontmostAppMonitor::interfaceName), QStringLiteral("FocusChanged"));
    forged << QVariantMap{{QStringLiteral("appId"), QStringLiteral("org.example.Forged.desktop")},
                          {QStringLiteral("pid"), qint64(1)}};
    const QDBusMessage refused = m_session.sessionBus().call(forged, QDBus::Block, generousWaitMs);
    EXPECT_EQ(refused.errorName(), QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"));

    ASSERT_TRUE(focusAndWait(xtermPid, "active debian-xterm XTerm")) << ::testing::PrintToString(described());
    EXPECT_EQ(RecordedIntervals::describe(intervals().back()), "active debian-xterm XTerm"); // the forged report left no trace
}

// Idle time from Mutter's idle monitor: no input for the threshold records idle from the last
// input on; a key from the session's keyboard ends it. With a threshold of seconds, a busy machine
// may pass an interval before a look at the open one: what was recorded, in order, is waited for.
TEST_F(GnomeTrackingTest, MutterIdleMonitorEndsAndStartsIdleness)
{
    start({});
    ChildProcess demo;
    const qint64 demoPid = launch(demo, QStringLiteral("gtk3-demo"), {}, gtkOnWayland);
    ASSERT_TRUE(demoPid);
    ASSERT_TRUE(startDriver({QStringLiteral("--idle-threshold"), QStringLiteral("3")}));
    // States only: which app is in front is the other tests' business.
    const auto statesInOrder = [this](const std::vector<ActivityState> &expected, std::size_t from) {
        return QTest::qWaitFor(
            [&] {
                const std::vector<ActivityInterval> all = intervals();
                for (std::size_t i = from; i + expected.size() <= all.size(); ++i) {
                    if (std::equal(expected.begin(), expected.end(), all.begin() + std::ptrdiff_t(i),
                                   [](ActivityState state, const ActivityInterval &interval) { return interval.state == state; }))
                        return true;
                }
                return false;
            },
            generousWaitMs);
    };

    const std::size_t beforeKey = intervals().size();
    ASSERT_TRUE(m_session.pressKey());
    ASSERT_TRUE(statesInOrder({ActivityState::active, ActivityState::idle}, beforeKey > 0 ? beforeKey - 1 : 0))
        << ::testing::PrintToString(described());
    const std::size_t idleAt = intervals().size() - 1;
    ASSERT_TRUE(m_session.pressKey());
    ASSERT_TRUE(statesInOrder({ActivityState::idle, ActivityState::active}, idleAt)) << ::testing::PrintToString(described());
    const auto all = intervals();
    // the active interval is cut back to the last input, where idleness began
    EXPECT_EQ(all[idleAt - 1].endedAt, all[idleAt].startedAt);
    EXPECT_EQ(all[idleAt].endedAt, all[idleAt + 1].startedAt);
}

// Typing into a native app and an XWayland one through the Shell's virtual keyboard, then away, at
// a short threshold and at the default one.
class GnomeIdleTest : public GnomeTrackingTest, public ::testing::WithParamInterface<double>
{
};

TEST_P(GnomeIdleTest, IdleStartsAtTheLastKeyAndAKeyEndsIt)
{
    const double thresholdSeconds = GetParam();
    start({});
    ChildProcess demo, xterm;
    const qint64 demoPid = launch(demo, QStringLiteral("gtk3-demo"), {}, gtkOnWayland);
    const qint64 xtermPid = launch(xterm, QStringLiteral("xterm"), {});
    ASSERT_TRUE(demoPid && xtermPid);
    ASSERT_TRUE(startDriver({QStringLiteral("--idle-threshold"), QString::number(thresholdSeconds)}));

    const RecordedIntervals recorded = this->recorded();
    TypingThenAway user(recorded, [this] { return m_session.pressKey(); }, thresholdSeconds);
    const auto front = [this](qint64 pid) { return [this, pid] { return m_session.focusProcess(pid); }; };
    // xterm speaks no AT-SPI: recorded without an app when only the accessibility bus tells.
    ASSERT_NO_FATAL_FAILURE(user.typeInto({{front(demoPid), "active gtk3-demo GTK+ Demo"}, {front(xtermPid), "active"}},
                                          std::min(thresholdSeconds + 2, 9.0)));
    ASSERT_NO_FATAL_FAILURE(user.stepAwayAndComeBack());
}

INSTANTIATE_TEST_SUITE_P(Thresholds, GnomeIdleTest,
                         ::testing::Values(3.0, quillmark::IdleMonitor::defaultThresholdSeconds),
                         TypingThenAway::thresholdName);
