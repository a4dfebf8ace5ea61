#include "App/Planner/PlannerModel.h"
#include "App/Platform/Session/DesktopSession.h"
#include "tests/App/Support/ChildProcess.h"
#include "tests/App/Support/ScopedEnvironment.h"
#include "tests/App/Support/Waits.h"
#include "tests/App/Wayland/SwaySession.h"
#include "tests/App/Wayland/WaylandIsland.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>

#include <memory>

using namespace quillmark;
using namespace quillmark::testsupport;

namespace {

/** How long keys that must not arrive are given to arrive all the same. */
constexpr int strayKeysMs = 3000;

/** The pid of the focused node in a sway tree; 0 when none is focused. */
qint64 focusedPid(const QJsonObject &node)
{
    if (node.value(QStringLiteral("focused")).toBool())
        return node.value(QStringLiteral("pid")).toInteger();
    for (const char *children : {"nodes", "floating_nodes"}) {
        for (const QJsonValue &child : node.value(QLatin1String(children)).toArray()) {
            if (const qint64 pid = focusedPid(child.toObject()))
                return pid;
        }
    }
    return 0;
}

// The island in a headless Sway session, in this process on XWayland, over a native Wayland Qt
// app in front; keys come from wtype's virtual keyboard, as the compositor sends a user's.
class SwayIslandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_sway.start()) << m_sway.errorString().toStdString();
        const QString below = m_sway.sessionProgram(QStringLiteral(QUILLMARK_TEST_QT_WINDOW));
        ASSERT_FALSE(below.isEmpty());
        ASSERT_TRUE(m_sway.exec(QStringLiteral("QT_QPA_PLATFORM=wayland %1 org.example.Below").arg(below)));
        ASSERT_TRUE(m_sway.focus(QStringLiteral("app_id=org.example.Below")));
        const QProcessEnvironment session = m_sway.clientEnvironment();
        for (const QString &name : session.keys())
            m_environment.set(name.toLocal8Bit().constData(), session.value(name).toLocal8Bit());
        m_environment.set("QT_QPA_PLATFORM", "xcb");
        m_island = std::make_unique<WaylandIsland>();
        ASSERT_TRUE(m_island->install());
    }

    void TearDown() override { m_island.reset(); }

    /** Types "45" into the custom minutes field of the planner shown in `root`; whether the
        planner got them within timeoutMs. */
    bool typedIntoPlanner(QQuickItem *root, PlannerModel &planner, int timeoutMs)
    {
        planner.setCustomDuration(true);
        QQuickItem *input = root->findChild<QQuickItem *>(QStringLiteral("customMinutesField"));
        if (!input || !waitFor([&] { return input->isVisible(); }))
            return false;
        input->property("field").value<QQuickItem *>()->forceActiveFocus();
        const QString before = planner.customMinutes();
        // A Shift first: XWayland may drop the first key after a new keyboard's keymap (each
        // wtype brings one).
        if (!runProgram(QStringLiteral("wtype"),
                        {QStringLiteral("-k"), QStringLiteral("Shift_L"), QStringLiteral("-s"), QStringLiteral("200"),
                         QStringLiteral("45")},
                        generousWaitMs, m_sway.clientEnvironment()))
            return false;
        return waitFor([&] { return planner.customMinutes() == before + QStringLiteral("45"); }, timeoutMs);
    }

    SwaySession m_sway;
    ScopedEnvironment m_environment;
    std::unique_ptr<WaylandIsland> m_island;
};

} // namespace

// Sway keeps the keyboard with the native app though X hands the open island the focus: the
// planner opens as a window of its own there, which Sway focuses.
TEST_F(SwayIslandTest, ThePlannerWindowTakesTheKeyboardTheIslandCannotHave)
{
    ASSERT_FALSE(DesktopSession::read().islandTakesKeyboard());
    m_island->setExpanded(true);
    PlannerModel *inIsland = m_island->planner();
    ASSERT_TRUE(inIsland);
    EXPECT_FALSE(typedIntoPlanner(m_island->host().view()->rootObject(), *inIsland, strayKeysMs));
    m_island->setExpanded(false);

    const std::unique_ptr<QuickWindowHandle> window = m_island->openPlannerWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(waitFor([&] {
        const std::optional<QString> tree = m_sway.message({QStringLiteral("-t"), QStringLiteral("get_tree")});
        return tree && focusedPid(QJsonDocument::fromJson(tree->toUtf8()).object()) == QCoreApplication::applicationPid();
    }));
    QQuickItem *page = window->window().contentItem();
    auto *planner = page->findChild<QQuickItem *>(QStringLiteral("planner"))->property("planner").value<PlannerModel *>();
    ASSERT_TRUE(planner);
    EXPECT_TRUE(typedIntoPlanner(page, *planner, generousWaitMs)) << planner->customMinutes().toStdString();
}
