#include "App/Platform/Session/DesktopSession.h"
#include "App/Tracking/IdleMonitor.h"
#include "tests/App/Support/ChildProcess.h"
#include "tests/App/Support/DBusMock.h"
#include "tests/App/Support/ScopedEnvironment.h"
#include "tests/App/Support/TestApplication.h"
#include "tests/App/Support/TestBus.h"
#include "tests/App/Support/RecordedIntervals.h"
#include "tests/App/Support/Waits.h"
#include "tests/App/Wayland/SwaySession.h"
#include "tests/App/Wayland/TypingThenAway.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quillmark::testsupport;
using quillmark::DesktopSession;

namespace {

// The real focus stack in a driver process, joined to a headless Sway session with XWayland, with
// private buses where python3-dbusmock plays logind with one Wayland session "c1" of ours. Apps are
// named from the system's desktop entries, as a user's would be.
class SwayTrackingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testApplication();
        ASSERT_TRUE(m_home.isValid());
        ASSERT_TRUE(m_sway.start()) << m_sway.errorString().toStdString();
        ASSERT_TRUE(m_systemBus.start()) << m_systemBus.errorString().toStdString();
        ASSERT_TRUE(m_sessionBus.start()) << m_sessionBus.errorString().toStdString();
        ASSERT_TRUE(m_logind.start(m_systemBus, "org.freedesktop.login1", {"--template", "logind"},
                                   DBusMock::Bus::system))
            << m_logind.errorString().toStdString();
        const QString mockInterface = QString::fromLatin1(DBusMock::mockInterface);
        const QDBusMessage added = m_logind.call(QStringLiteral("/org/freedesktop/login1"), mockInterface, "AddSession",
                                                 {"c1", "seat0", quint32(1000), "tester", true});
        ASSERT_EQ(added.type(), QDBusMessage::ReplyMessage) << added.errorMessage().toStdString();
        const QDBusMessage typed = m_logind.call(
            QStringLiteral("/org/freedesktop/login1/session/c1"), mockInterface, "UpdateProperties",
            {"org.freedesktop.login1.Session", QVariantMap{{QStringLiteral("Type"), QStringLiteral("wayland")}}});
        ASSERT_EQ(typed.type(), QDBusMessage::ReplyMessage) << typed.errorMessage().toStdString();
    }

    /** The session's own variables, or only what is named in `keep` of them. */
    QProcessEnvironment driverEnvironment(const QStringList &keep = {}) const
    {
        QProcessEnvironment environment = m_sway.clientEnvironment();
        environment.insert(QStringLiteral("XDG_SESSION_ID"), QStringLiteral("c1"));
        if (!keep.isEmpty()) {
            for (const char *name : {"WAYLAND_DISPLAY", "DISPLAY", "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP", "SWAYSOCK",
                                     "XDG_SESSION_ID"}) {
                if (!keep.contains(QString::fromLatin1(name)))
                    environment.remove(QString::fromLatin1(name));
            }
        }
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_DIRS"), QStringLiteral("/usr/share"));
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_systemBus.address());
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_sessionBus.address());
        return environment;
    }

    std::vector<focuskit::ActivityInterval> intervals() const { return m_recorded.all(); }
    std::vector<std::string> described() const { return m_recorded.described(); }
    bool waitForOpen(const std::string &expected) const { return m_recorded.waitForOpen(expected); }

    /** Starts apps in the session and waits until each has a window. */
    void openApps()
    {
        // foot and gtk3-demo are native Wayland clients; xterm goes through XWayland.
        for (const char *command : {"foot", "gtk3-demo", "xterm"})
            ASSERT_TRUE(m_sway.exec(QString::fromLatin1(command)));
        for (const char *criteria : {"app_id=gtk3-demo", "class=XTerm", "app_id=foot"})
            ASSERT_TRUE(m_sway.focus(QString::fromLatin1(criteria))) << criteria;
    }

    QTemporaryDir m_home;
    SwaySession m_sway;
    TestBus m_systemBus;
    TestBus m_sessionBus;
    DBusMock m_logind;
    RecordedIntervals m_recorded{m_home.filePath(QStringLiteral("data/Quillmark/quillmark.sqlite"))};
};

} // namespace

TEST_F(SwayTrackingTest, NativeAndXWaylandWindowsAreRecordedByTheirApp)
{
    ASSERT_NO_FATAL_FAILURE(openApps());
    ChildProcess driver;
    ASSERT_TRUE(driver.start(QStringLiteral(QUILLMARK_TRACKING_DRIVER), {}, driverEnvironment()));
    ASSERT_EQ(driver.readLine(programStartMs), QStringLiteral("tracking"));
    ASSERT_TRUE(waitForOpen("active foot Foot")) << ::testing::PrintToString(described());

    struct Step {
        const char *criteria;
        std::string expected;
    };
    const Step steps[] = {
        {"class=XTerm", "active debian-xterm XTerm"},
        {"app_id=gtk3-demo", "active gtk3-demo GTK+ Demo"},
        {"app_id=foot", "active foot Foot"},
    };
    for (const Step &step : steps) {
        ASSERT_TRUE(m_sway.focus(QString::fromLatin1(step.criteria))) << step.criteria;
        ASSERT_TRUE(waitForOpen(step.expected)) << step.criteria << ": " << ::testing::PrintToString(described());
    }

    // SIGTERM, as at logout: the chain is closed, every switch one interval, no gap between them.
    driver.stop();
    const auto all = intervals();
    ASSERT_EQ(described(), (std::vector<std::string>{"active foot Foot", "active debian-xterm XTerm",
                                                     "active gtk3-demo GTK+ Demo",
                                                     "active foot Foot"}));
    for (std::size_t i = 0; i < all.size(); ++i) {
        ASSERT_TRUE(all[i].endedAt) << i;
        if (i > 0) {
            EXPECT_EQ(all[i].startedAt, *all[i - 1].endedAt) << "a gap or an overlap before interval " << i;
        }
    }
}

TEST_F(SwayTrackingTest, IdleAfterTheThresholdAndActiveAgainOnAKey)
{
    ASSERT_TRUE(m_sway.exec(QStringLiteral("foot")));
    ASSERT_TRUE(m_sway.focus(QStringLiteral("app_id=foot")));
    constexpr double thresholdSeconds = 2;
    ChildProcess driver;
    ASSERT_TRUE(driver.start(QStringLiteral(QUILLMARK_TRACKING_DRIVER),
                             {QStringLiteral("--idle-threshold"), QString::number(thresholdSeconds),
                              QStringLiteral("--idle-poll"), QStringLiteral("0.2")},
                             driverEnvironment()));
    ASSERT_EQ(driver.readLine(programStartMs), QStringLiteral("tracking"));
    ASSERT_TRUE(waitForOpen("active foot Foot")) << ::testing::PrintToString(described());

    // Nobody touches the headless seat: idle from the last input on, which is before the start.
    ASSERT_TRUE(waitForOpen("idle")) << ::testing::PrintToString(described());
    ASSERT_TRUE(m_sway.pressKey());
    ASSERT_TRUE(waitForOpen("active foot Foot")) << ::testing::PrintToString(described());

    driver.stop();
    const auto all = intervals();
    ASSERT_EQ(described(), (std::vector<std::string>{"active foot Foot", "idle", "active foot Foot"}));
    // The idle interval reaches back to the last input, at least the threshold before it was seen,
    // and ends at the key.
    EXPECT_EQ(all[1].startedAt, *all[0].endedAt);
    EXPECT_GE(*all[1].endedAt - all[1].startedAt, thresholdSeconds - 0.5);
    EXPECT_EQ(all[2].startedAt, *all[1].endedAt);
}

// Typing into a native app and an XWayland one through a virtual keyboard, then away, at a short
// threshold and at the default one.
class SwayIdleTest : public SwayTrackingTest, public ::testing::WithParamInterface<double>
{
};

TEST_P(SwayIdleTest, IdleStartsAtTheLastKeyAndAKeyEndsIt)
{
    const double thresholdSeconds = GetParam();
    ASSERT_TRUE(m_sway.exec(QStringLiteral("foot")));
    ASSERT_TRUE(m_sway.exec(QStringLiteral("xterm")));
    ASSERT_TRUE(m_sway.focus(QStringLiteral("app_id=foot")));
    ChildProcess driver;
    ASSERT_TRUE(driver.start(QStringLiteral(QUILLMARK_TRACKING_DRIVER),
                             {QStringLiteral("--idle-threshold"), QString::number(thresholdSeconds)},
                             driverEnvironment()));
    ASSERT_EQ(driver.readLine(programStartMs), QStringLiteral("tracking"));

    TypingThenAway user(m_recorded, [this] { return m_sway.pressKey(); }, thresholdSeconds);
    ASSERT_NO_FATAL_FAILURE(user.typeInto(
        {{[this] { return m_sway.focus(QStringLiteral("class=XTerm")); }, "active debian-xterm XTerm"},
         {[this] { return m_sway.focus(QStringLiteral("app_id=foot")); }, "active foot Foot"},
         {[this] { return m_sway.focus(QStringLiteral("class=XTerm")); }, "active debian-xterm XTerm"}},
        std::min(thresholdSeconds + 2, 9.0)));
    ASSERT_NO_FATAL_FAILURE(user.stepAwayAndComeBack());
}

INSTANTIATE_TEST_SUITE_P(Thresholds, SwayIdleTest, ::testing::Values(3.0, quillmark::IdleMonitor::defaultThresholdSeconds), TypingThenAway::thresholdName);

// Started with only XWayland's DISPLAY (from a service or a script), the session is still a
// Wayland one: X sees no native window and no idle time there, so nothing is recorded, and the
// driver says why, instead of recording every native app as one unknown app, never idle.
TEST_F(SwayTrackingTest, OnlyAnXWaylandDisplayIsNotTakenForAnX11Session)
{
    ASSERT_TRUE(m_sway.exec(QStringLiteral("xterm")));
    ASSERT_TRUE(m_sway.focus(QStringLiteral("class=XTerm")));
    {
        ScopedEnvironment environment;
        environment.set("DISPLAY", m_sway.xDisplay().toLocal8Bit());
        for (const char *name : {"WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "XDG_SESSION_ID"})
            environment.unset(name);
        const DesktopSession session = DesktopSession::read(QDBusConnection(QString()));
        EXPECT_TRUE(session.xDisplayIsXWayland);
        EXPECT_TRUE(session.isWayland());
    }
    ChildProcess driver;
    ASSERT_TRUE(driver.start(QStringLiteral(QUILLMARK_TRACKING_DRIVER), {},
                             driverEnvironment({QStringLiteral("DISPLAY")})));
    EXPECT_EQ(driver.readLine(programStartMs), std::nullopt);
    EXPECT_TRUE(waitFor([&] { return !driver.isRunning(); }));
    EXPECT_TRUE(intervals().empty()) << ::testing::PrintToString(described());
}
