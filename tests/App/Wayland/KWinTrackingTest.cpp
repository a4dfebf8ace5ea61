#include "App/Tracking/IdleMonitor.h"
#include "tests/App/Support/ChildProcess.h"
#include "tests/App/Support/DBusMock.h"
#include "tests/App/Support/TestApplication.h"
#include "tests/App/Support/TestBus.h"
#include "tests/App/Wayland/KWinSession.h"
#include "tests/App/Support/RecordedIntervals.h"
#include "tests/App/Support/Waits.h"
#include "tests/App/Wayland/TypingThenAway.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quillmark::testsupport;

namespace {

// The real focus stack in a driver process, joined to a headless Plasma session (KWin with
// XWayland), with private buses where python3-dbusmock plays logind. Apps are named from the
// system's desktop entries and one of the test's (the Qt app's).
class KWinTrackingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testApplication();
        ASSERT_TRUE(m_home.isValid());
        ASSERT_TRUE(m_systemBus.start()) << m_systemBus.errorString().toStdString();
        ASSERT_TRUE(m_sessionBus.start()) << m_sessionBus.errorString().toStdString();
        ASSERT_TRUE(m_logind.start(m_systemBus, "org.freedesktop.login1", {"--template", "logind"},
                                   DBusMock::Bus::system))
            << m_logind.errorString().toStdString();
        ASSERT_TRUE(m_kwin.start(m_sessionBus)) << m_kwin.errorString().toStdString();
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = m_kwin.clientEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_DIRS"), QStringLiteral(TEST_DATA_DIR "/kde:/usr/share"));
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_systemBus.address());
        return environment;
    }

    /** Starts program in the session and waits until KWin has made its window active. */
    bool open(ChildProcess &app, const QString &program, const QStringList &arguments = {})
    {
        QProcessEnvironment environment = this->environment();
        // native Wayland clients, unless the program speaks only X
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        environment.insert(QStringLiteral("GDK_BACKEND"), QStringLiteral("wayland"));
        return app.start(program, arguments, environment, ChildProcess::Output::forward)
            && waitFor([&] { return m_kwin.activateWindowOf(app.pid()); }, programStartMs);
    }

    bool startDriver(ChildProcess &driver, const QStringList &arguments = {})
    {
        return driver.start(QStringLiteral(QUILLMARK_TRACKING_DRIVER), arguments, environment())
            && driver.readLine(programStartMs) == QStringLiteral("tracking");
    }

    QTemporaryDir m_home;
    TestBus m_systemBus;
    TestBus m_sessionBus;
    DBusMock m_logind;
    KWinSession m_kwin;
    RecordedIntervals m_recorded{m_home.filePath(QStringLiteral("data/Quillmark/quillmark.sqlite"))};
};

} // namespace

TEST_F(KWinTrackingTest, NativeAndXWaylandWindowsAreRecordedByTheirApp)
{
    ChildProcess qtApp, gtkApp, xterm;
    ASSERT_TRUE(open(qtApp, QStringLiteral(QUILLMARK_TEST_QT_WINDOW), {QStringLiteral("org.example.QtWriter")}));
    ASSERT_TRUE(open(gtkApp, QStringLiteral("gtk3-demo")));
    ASSERT_TRUE(open(xterm, QStringLiteral("xterm")));
    ChildProcess driver;
    ASSERT_TRUE(startDriver(driver));
    ASSERT_TRUE(m_recorded.waitForOpen("active debian-xterm XTerm")) << ::testing::PrintToString(m_recorded.described());

    struct Step {
        const ChildProcess &app;
        std::string expected;
    };
    const Step steps[] = {
        {qtApp, "active org.example.QtWriter Qt Writer"},
        {gtkApp, "active gtk3-demo GTK+ Demo"},
        {xterm, "active debian-xterm XTerm"},
    };
    for (const Step &step : steps) {
        ASSERT_TRUE(m_kwin.activateWindowOf(step.app.pid()));
        ASSERT_TRUE(m_recorded.waitForOpen(step.expected)) << ::testing::PrintToString(m_recorded.described());
    }

    // SIGTERM, as at logout: the chain is closed, every switch one interval, no gap between them.
    driver.stop();
    const auto all = m_recorded.all();
    ASSERT_EQ(m_recorded.described(),
              (std::vector<std::string>{"active debian-xterm XTerm", "active org.example.QtWriter Qt Writer",
                                        "active gtk3-demo GTK+ Demo", "active debian-xterm XTerm"}));
    for (std::size_t i = 0; i < all.size(); ++i) {
        ASSERT_TRUE(all[i].endedAt) << i;
        if (i > 0) {
            EXPECT_EQ(all[i].startedAt, *all[i - 1].endedAt) << "a gap or an overlap before interval " << i;
        }
    }
}

TEST_F(KWinTrackingTest, IdleAfterTheThresholdAndActiveAgainOnAKey)
{
    ChildProcess qtApp;
    ASSERT_TRUE(open(qtApp, QStringLiteral(QUILLMARK_TEST_QT_WINDOW), {QStringLiteral("org.example.QtWriter")}));
    constexpr double thresholdSeconds = 2;
    ChildProcess driver;
    ASSERT_TRUE(startDriver(driver, {QStringLiteral("--idle-threshold"), QString::number(thresholdSeconds),
                                     QStringLiteral("--idle-poll"), QStringLiteral("0.2")}));
    // the first interval may already have ended in idleness when a loaded machine lets the test read it
    ASSERT_TRUE(m_recorded.waitForRecorded("active org.example.QtWriter Qt Writer", 0))
        << ::testing::PrintToString(m_recorded.described());

    ASSERT_TRUE(m_recorded.waitForOpen("idle")) << ::testing::PrintToString(m_recorded.described());
    ASSERT_TRUE(m_kwin.pressKey());
    ASSERT_TRUE(m_recorded.waitForOpen("active org.example.QtWriter Qt Writer"))
        << ::testing::PrintToString(m_recorded.described());

    driver.stop();
    const auto all = m_recorded.all();
    ASSERT_EQ(m_recorded.described(), (std::vector<std::string>{"active org.example.QtWriter Qt Writer", "idle",
                                                                "active org.example.QtWriter Qt Writer"}));
    EXPECT_GE(*all[1].endedAt - all[1].startedAt, thresholdSeconds - 0.5);
}

// Typing through KWin's fake input into a native app and an XWayland one, then away, at a short
// threshold and at the default one.
class KWinIdleTest : public KWinTrackingTest, public ::testing::WithParamInterface<double>
{
};

TEST_P(KWinIdleTest, IdleStartsAtTheLastKeyAndAKeyEndsIt)
{
    const double thresholdSeconds = GetParam();
    ChildProcess qtApp, xterm;
    ASSERT_TRUE(open(qtApp, QStringLiteral(QUILLMARK_TEST_QT_WINDOW), {QStringLiteral("org.example.QtWriter")}));
    ASSERT_TRUE(open(xterm, QStringLiteral("xterm")));
    ChildProcess driver;
    ASSERT_TRUE(startDriver(driver, {QStringLiteral("--idle-threshold"), QString::number(thresholdSeconds)}));

    TypingThenAway user(m_recorded, [this] { return m_kwin.pressKey(); }, thresholdSeconds);
    const auto front = [this](const ChildProcess &app) { return [this, &app] { return m_kwin.activateWindowOf(app.pid()); }; };
    ASSERT_NO_FATAL_FAILURE(user.typeInto({{front(qtApp), "active org.example.QtWriter Qt Writer"},
                                           {front(xterm), "active debian-xterm XTerm"}},
                                          std::min(thresholdSeconds + 2, 9.0)));
    ASSERT_NO_FATAL_FAILURE(user.stepAwayAndComeBack());
}

INSTANTIATE_TEST_SUITE_P(Thresholds, KWinIdleTest,
                         ::testing::Values(3.0, quillmark::IdleMonitor::defaultThresholdSeconds),
                         TypingThenAway::thresholdName);
