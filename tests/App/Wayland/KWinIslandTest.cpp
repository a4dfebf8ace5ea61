#include "App/Planner/PlannerModel.h"
#include "App/Platform/Session/DesktopSession.h"
#include "tests/App/Support/ChildProcess.h"
#include "tests/App/Support/RestingRect.h"
#include "tests/App/Support/ScopedEnvironment.h"
#include "tests/App/Support/TestBus.h"
#include "tests/App/Support/Waits.h"
#include "tests/App/Wayland/KWinSession.h"
#include "tests/App/Wayland/WaylandIsland.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

using namespace quillmark;
using namespace quillmark::testsupport;

namespace {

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
        m_island = std::make_unique<WaylandIsland>();

        QProcessEnvironment environment = m_kwin.clientEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        // Undecorated and maximised, the window's own coordinates are the screen's.
        environment.insert(QStringLiteral("QT_WAYLAND_DISABLE_WINDOWDECORATION"), QStringLiteral("1"));
        ASSERT_TRUE(m_below.start(QStringLiteral(QUILLMARK_TEST_QT_WINDOW),
                                  {QStringLiteral("org.example.Below"), QStringLiteral("--maximized")}, environment));
        ASSERT_EQ(m_below.readLine(programStartMs), QStringLiteral("shown"));
        ASSERT_TRUE(waitFor([&] { return m_kwin.activateWindowOf(m_below.pid()); }));
        ASSERT_TRUE(m_island->install());
    }

    void TearDown() override { m_island.reset(); }

    /** Whether the app beneath reports a press at global. */
    bool belowPressedAt(QPoint global)
    {
        const QString expected = QStringLiteral("pressed %1 %2").arg(global.x()).arg(global.y());
        while (const std::optional<QString> line = m_below.readLine(generousWaitMs)) {
            if (*line == expected)
                return true;
        }
        return false;
    }

    TestBus m_bus;
    KWinSession m_kwin;
    ScopedEnvironment m_environment;
    ChildProcess m_below;
    std::unique_ptr<WaylandIsland> m_island;
};

} // namespace

TEST_F(KWinIslandTest, SitsAtTheTopCentreAndLetsClicksBesideItThrough)
{
    m_island->expectAtTopCentreLettingClicksThrough([this](QPoint at) { return m_kwin.click(at); },
                                                    [this](QPoint at) { return belowPressedAt(at); });
}

// Under KWin (5.27 and 6), while a native window is active, the expanded island gets no keys (KWin
// keeps the keyboard there); the planner opens as a window KWin frames and gives the keyboard.
TEST_F(KWinIslandTest, ThePlannerWindowTakesTheKeyboardTheIslandCannotHave)
{
    ASSERT_FALSE(DesktopSession::read().islandTakesKeyboard());
    const std::unique_ptr<QuickWindowHandle> window = m_island->openPlannerWindow();
    ASSERT_TRUE(window);
    const QString framedAndActive = QString::number(QCoreApplication::applicationPid()) + QStringLiteral(" false");
    EXPECT_TRUE(waitFor([&] {
        // KWin 6 names it activeWindow, KWin 5 activeClient
        return m_kwin.runScript(QStringLiteral("var c = workspace.activeWindow !== undefined ? workspace.activeWindow"
                                               " : workspace.activeClient;"
                                               "result = c ? c.pid + ' ' + c.noBorder : '';"))
            == framedAndActive;
    }));

    QQuickItem *page = window->window().contentItem();
    QQuickItem *chip = page->findChild<QQuickItem *>(QStringLiteral("customChip"));
    ASSERT_TRUE(chip);
    ASSERT_TRUE(m_kwin.click(restingRect(chip).center().toPoint()));
    QQuickItem *input = page->findChild<QQuickItem *>(QStringLiteral("customMinutesField"));
    ASSERT_TRUE(waitFor([&] { return input->isVisible(); }));
    auto *field = input->property("field").value<QQuickItem *>();
    ASSERT_TRUE(m_kwin.click(restingRect(field).center().toPoint()));
    ASSERT_TRUE(waitFor([&] { return field->hasActiveFocus(); }));
    auto *planner = page->findChild<QQuickItem *>(QStringLiteral("planner"))->property("planner").value<PlannerModel *>();
    ASSERT_TRUE(planner);
    const QString before = planner->customMinutes();
    constexpr int key4 = 5, key5 = 6; // evdev codes
    ASSERT_TRUE(m_kwin.pressKey(key4) && m_kwin.pressKey(key5));
    EXPECT_TRUE(waitFor([&] { return planner->customMinutes() == before + QStringLiteral("45"); }))
        << planner->customMinutes().toStdString();
}
