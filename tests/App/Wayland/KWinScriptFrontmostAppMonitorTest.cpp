#include "App/Platform/KWin/KWinScriptFrontmostAppMonitor.h"

#include "tests/App/Support/AppIdentityPrinter.h"
#include "tests/App/Support/ChildProcess.h"
#include "tests/App/Support/TestApplication.h"
#include "tests/App/Support/TestBus.h"
#include "tests/App/Support/Waits.h"
#include "tests/App/Wayland/KWinSession.h"
#include "tests/Support/QtPrinters.h"

#include <QDBusConnectionInterface>
#include <QDBusPendingCall>
#include <QDBusReply>

#include <gtest/gtest.h>

using namespace quillmark;
using namespace quillmark::testsupport;

namespace {

const QString applicationsDir = QStringLiteral(TEST_DATA_DIR "/kde/applications");

/** A headless Plasma session: KWin with XWayland on a private session bus. */
class KWinScriptFrontmostAppMonitorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testApplication();
        ASSERT_TRUE(m_bus.start()) << m_bus.errorString().toStdString();
        ASSERT_TRUE(m_kwin.start(m_bus)) << m_kwin.errorString().toStdString();
    }

    /** Starts program in the session; waits until KWin knows a window of it. */
    bool startApp(ChildProcess &app, const QString &program, const QStringList &arguments,
                  const QMap<QString, QString> &variables = {})
    {
        QProcessEnvironment environment = m_kwin.clientEnvironment();
        for (auto it = variables.cbegin(); it != variables.cend(); ++it)
            environment.insert(it.key(), it.value());
        if (!app.start(program, arguments, environment, ChildProcess::Output::forward))
            return false;
        return waitFor([&] { return m_kwin.activateWindowOf(app.pid()); }, programStartMs);
    }

    /** Activates app's window and waits until the monitor names it. */
    std::optional<AppIdentity> bringForward(KWinScriptFrontmostAppMonitor &monitor, const ChildProcess &app)
    {
        EXPECT_TRUE(m_kwin.activateWindowOf(app.pid()));
        const bool named = waitFor([&] { return monitor.current() && monitor.current()->pid == app.pid(); });
        EXPECT_TRUE(named) << "the monitor never named the activated window";
        return monitor.current();
    }

    TestBus m_bus;
    KWinSession m_kwin;
};

} // namespace

TEST_F(KWinScriptFrontmostAppMonitorTest, NamesNativeAndXWaylandWindowsAsTheX11PathDoes)
{
    ChildProcess qtApp, gtkApp, xterm;
    ASSERT_TRUE(startApp(qtApp, QStringLiteral(QUILLMARK_TEST_QT_WINDOW), {QStringLiteral("org.example.QtWriter")},
                         {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland")}}));
    ASSERT_TRUE(startApp(gtkApp, QStringLiteral("gtk3-demo"), {}, {{QStringLiteral("GDK_BACKEND"), QStringLiteral("wayland")}}));
    ASSERT_TRUE(startApp(xterm, QStringLiteral("xterm"), {}));

    KWinScriptFrontmostAppMonitor monitor(m_bus.connection(QStringLiteral("quillmark")), {applicationsDir});
    ASSERT_TRUE(waitFor([&] { return monitor.isAvailable(); })); // a busy KWin answers late

    struct Case {
        const ChildProcess &app;
        AppIdentity expected;
    };
    // xterm through XWayland: its WM_CLASS as X tells it ("XTerm"), not as KWin lowers it. A native
    // app without an entry: by its app ID alone, as on every desktop, not by the process name KWin
    // puts beside it.
    const Case cases[] = {
        {qtApp, {QStringLiteral("org.example.QtWriter"), QStringLiteral("Qt Writer"), qtApp.pid()}},
        {xterm, {QStringLiteral("wm-class/xterm/XTerm"), QStringLiteral("XTerm"), xterm.pid()}},
        {gtkApp, {QStringLiteral("wm-class//gtk3-demo"), QStringLiteral("gtk3-demo"), gtkApp.pid()}},
    };
    for (const Case &c : cases) {
        const std::optional<AppIdentity> front = bringForward(monitor, c.app);
        EXPECT_EQ(front, c.expected);
    }
}

TEST_F(KWinScriptFrontmostAppMonitorTest, AnswersOnlyKWinAndUnloadsItsScript)
{
    ChildProcess qtApp;
    ASSERT_TRUE(startApp(qtApp, QStringLiteral(QUILLMARK_TEST_QT_WINDOW), {QStringLiteral("org.example.QtWriter")},
                         {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland")}}));
    QDBusConnection quillmark = m_bus.connection(QStringLiteral("quillmark"));
    auto monitor = std::make_unique<KWinScriptFrontmostAppMonitor>(quillmark, QStringList{applicationsDir});
    ASSERT_TRUE(waitFor([&] { return monitor->current().has_value(); }));

    QDBusConnection intruder = m_bus.connection(QStringLiteral("intruder"));
    QDBusMessage forged = QDBusMessage::createMethodCall(quillmark.baseService(), QStringLiteral("/app/quillmark/KWinFrontWindow"),
                                                         QStringLiteral("app.quillmark.KWinFrontWindow"),
                                                         QStringLiteral("WindowActivated"));
    forged.setArguments({QStringLiteral("org.example.Forged"), QStringLiteral("forged"), QStringLiteral("forged"),
                         QStringLiteral("4242"), QString()});
    QDBusPendingCall reply = intruder.asyncCall(forged);
    ASSERT_TRUE(waitFor([&] { return reply.isFinished(); }));
    EXPECT_EQ(reply.error().type(), QDBusError::AccessDenied);
    EXPECT_EQ(monitor->current()->pid, qtApp.pid());

    monitor.reset();
    const QDBusReply<bool> loaded = intruder.call(QDBusMessage::createMethodCall(
        QStringLiteral("org.kde.KWin"), QStringLiteral("/Scripting"), QStringLiteral("org.kde.kwin.Scripting"),
        QStringLiteral("isScriptLoaded")) << QString::fromLatin1(KWinScriptFrontmostAppMonitor::scriptName));
    ASSERT_TRUE(loaded.isValid()) << loaded.error().message().toStdString();
    EXPECT_FALSE(loaded.value());
}

// KWin numbers a script by how many it holds: once an earlier one is unloaded, the next one gets
// the number of a script still loaded, whose D-Bus object answers at that number. Quillmark's
// script runs all the same.
TEST_F(KWinScriptFrontmostAppMonitorTest, RunsItsScriptWhenKWinGivesItTheNumberOfAnother)
{
    ChildProcess qtApp;
    ASSERT_TRUE(startApp(qtApp, QStringLiteral(QUILLMARK_TEST_QT_WINDOW), {QStringLiteral("org.example.QtWriter")},
                         {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland")}}));
    ASSERT_TRUE(m_kwin.loadScript(QString(), QStringLiteral("quillmark-test-first")));
    ASSERT_TRUE(m_kwin.loadScript(QString(), QStringLiteral("quillmark-test-second")));
    ASSERT_TRUE(m_kwin.unloadScript(QStringLiteral("quillmark-test-first")));

    KWinScriptFrontmostAppMonitor monitor(m_bus.connection(QStringLiteral("quillmark")), {applicationsDir});
    ASSERT_TRUE(waitFor([&] { return monitor.current().has_value(); }));
    EXPECT_EQ(monitor.current(), (AppIdentity{QStringLiteral("org.example.QtWriter"), QStringLiteral("Qt Writer"), qtApp.pid()}));
    EXPECT_TRUE(monitor.isAvailable());
}

// KWin forgets its scripts when it ends; a KWin that starts again gets the script again.
TEST_F(KWinScriptFrontmostAppMonitorTest, LoadsItsScriptIntoAKWinThatStartsAgain)
{
    KWinScriptFrontmostAppMonitor monitor(m_bus.connection(QStringLiteral("quillmark")), {applicationsDir});
    ASSERT_TRUE(waitFor([&] { return monitor.isAvailable(); })); // a busy KWin answers late
    m_kwin.stop();
    ASSERT_TRUE(waitFor([&] { return !monitor.isAvailable(); }));

    ASSERT_TRUE(m_kwin.start(m_bus)) << m_kwin.errorString().toStdString();
    ChildProcess qtApp;
    ASSERT_TRUE(startApp(qtApp, QStringLiteral(QUILLMARK_TEST_QT_WINDOW), {QStringLiteral("org.example.QtWriter")},
                         {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland")}}));
    const std::optional<AppIdentity> front = bringForward(monitor, qtApp);
    EXPECT_EQ(front, (AppIdentity{QStringLiteral("org.example.QtWriter"), QStringLiteral("Qt Writer"), qtApp.pid()}));
    EXPECT_TRUE(monitor.isAvailable());
}
