#include "App/Island/QuickIslandHost.h"
#include "tests/App/Support/ChildProcess.h"
#include "tests/App/Support/InstalledIsland.h"
#include "tests/App/Support/QmlWarnings.h"
#include "tests/App/Support/ScopedEnvironment.h"
#include "tests/App/Support/TestBus.h"
#include "tests/App/Wayland/KWinSession.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQuickView>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <memory>

Q_IMPORT_QML_PLUGIN(QuillmarkPlugin)

using namespace quillmark;
using namespace quillmark::testsupport;

namespace {

constexpr int waitMs = 5000;

// The real island in a headless Plasma session: this process's QGuiApplication on XWayland (as
// Quillmark's views run in a Wayland session), a native Wayland Qt app maximised beneath it, and
// clicks and keys that go through KWin as a user's do.
class KWinIslandTest : public ::testing::Test, protected InstalledIsland
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_bus.start()) << m_bus.errorString().toStdString();
        ASSERT_TRUE(m_kwin.start(m_bus)) << m_kwin.errorString().toStdString();
        m_environment.set("QT_QPA_PLATFORM", "xcb");
        m_application = std::make_unique<QGuiApplication>(m_argc, m_argv);
        recordQmlWarnings();

        QProcessEnvironment environment = m_kwin.clientEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        // Undecorated and maximised, the window's own coordinates are the screen's.
        environment.insert(QStringLiteral("QT_WAYLAND_DISABLE_WINDOWDECORATION"), QStringLiteral("1"));
        ASSERT_TRUE(m_below.start(QStringLiteral(QUILLMARK_TEST_QT_WINDOW),
                                  {QStringLiteral("org.example.Below"), QStringLiteral("--maximized")}, environment));
        ASSERT_EQ(m_below.readLine(), QStringLiteral("shown"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_kwin.activateWindowOf(m_below.pid()); }, waitMs));

        const DesktopSession session = DesktopSession::read();
        ASSERT_TRUE(session.isWayland());
        ASSERT_TRUE(installIsland(session.kind()));
    }

    void TearDown() override
    {
        removeIsland();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QStringList warnings = takeQmlWarnings();
        EXPECT_TRUE(warnings.isEmpty()) << "QML warnings:\n" << warnings.join(u'\n').toStdString();
        m_application.reset();
    }

    /** Whether the app beneath reports a press at global within waitMs. */
    bool belowPressedAt(QPoint global)
    {
        const QString expected = QStringLiteral("pressed %1 %2").arg(global.x()).arg(global.y());
        while (const std::optional<QString> line = m_below.readLine(waitMs)) {
            if (*line == expected)
                return true;
        }
        return false;
    }

    TestBus m_bus;
    KWinSession m_kwin;
    ScopedEnvironment m_environment;
    ChildProcess m_below;

private:
    int m_argc = 1;
    char m_name[16] = "quillmark-test";
    char *m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QGuiApplication> m_application;
};

} // namespace

// Under KWin 5.27 with XWayland 22 the island's transparent frame still takes the clicks over a
// native window beneath it, and while a native window is active the expanded island gets no keys
// (KWin keeps the keyboard there); the README says so. What works is held here.
TEST_F(KWinIslandTest, SitsAtTheTopCentreAndAClickOnPipReachesIt)
{
    // 1280 wide output: the frame of the 480 wide expanded island.
    EXPECT_EQ(m_host->view()->geometry(), QRect(400, 0, 480, 602));
    ASSERT_TRUE(m_kwin.click(QPoint(630, 12)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return toggles == 1; }, waitMs));
    // Beside the frame the app beneath gets the click.
    ASSERT_TRUE(m_kwin.click(QPoint(100, 700)));
    EXPECT_TRUE(belowPressedAt(QPoint(100, 700)));
    EXPECT_EQ(toggles, 1);
}
