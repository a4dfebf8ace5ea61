#include "App/Planner/PlannerModel.h"
#include "tests/App/Support/ChildProcess.h"
#include "tests/App/Support/ScopedEnvironment.h"
#include "tests/App/Support/Waits.h"
#include "tests/App/Wayland/SwaySession.h"
#include "tests/App/Wayland/WaylandIsland.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickView>

#include <memory>

using namespace quillmark;
using namespace quillmark::testsupport;

namespace {

class SwayIslandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_sway.start()) << m_sway.errorString().toStdString();
        ASSERT_TRUE(m_sway.exec(QStringLiteral("QT_QPA_PLATFORM=wayland " QUILLMARK_TEST_QT_WINDOW " org.example.Below")));
        ASSERT_TRUE(m_sway.focus(QStringLiteral("app_id=org.example.Below")));
        const QProcessEnvironment session = m_sway.clientEnvironment();
        for (const QString &name : session.keys())
            m_environment.set(name.toLocal8Bit().constData(), session.value(name).toLocal8Bit());
        m_environment.set("QT_QPA_PLATFORM", "xcb");
        m_island = std::make_unique<WaylandIsland>();
        ASSERT_TRUE(m_island->install());
    }
    void TearDown() override { m_island.reset(); }

    SwaySession m_sway;
    ScopedEnvironment m_environment;
    std::unique_ptr<WaylandIsland> m_island;
};

} // namespace

TEST_F(SwayIslandTest, Probe)
{
    m_island->setExpanded(true);
    const bool active = waitFor([&] { return m_island->host().view()->isActive(); }, 5000);
    fprintf(stderr, "DBG active %d\n", active);
    fprintf(stderr, "DBG tree %s\n", qPrintable(m_sway.message({QStringLiteral("-t"), QStringLiteral("get_tree")}).value_or("?").left(0)));
    PlannerModel *planner = m_island->planner();
    ASSERT_TRUE(planner);
    planner->setCustomDuration(true);
    QQuickItem *input = m_island->waitForItem("customMinutesField");
    ASSERT_TRUE(waitFor([&] { return input->isVisible(); }));
    auto *field = input->property("field").value<QQuickItem *>();
    field->forceActiveFocus();
    const QString before = planner->customMinutes();
    runProgram(QStringLiteral("wtype"), {QStringLiteral("45")}, 10000, m_sway.clientEnvironment());
    const bool typed = waitFor([&] { return planner->customMinutes() == before + QStringLiteral("45"); }, 5000);
    fprintf(stderr, "DBG typed %d '%s'\n", typed, qPrintable(planner->customMinutes()));
}
