#include "App/Planner/PlannerModel.h"
#include "tests/App/Support/ChildProcess.h"
#include "tests/App/Support/RestingRect.h"
#include "tests/App/Support/ScopedEnvironment.h"
#include "tests/App/Support/Waits.h"
#include "tests/App/Wayland/GnomeSession.h"
#include "tests/App/Wayland/WaylandIsland.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickView>

#include <memory>

using namespace quillmark;
using namespace quillmark::testsupport;

namespace {

// The real island in a headless GNOME Shell session: this process's QGuiApplication on XWayland
// (as Quillmark's views run in a Wayland session), a native Wayland Qt app maximised beneath it
// and in front, and clicks and keys from the Shell's virtual devices, as a user's come.
class GnomeIslandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_session.start({})) << m_session.errorString().toStdString();
        QProcessEnvironment below = m_session.clientEnvironment();
        below.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        below.insert(QStringLiteral("QT_WAYLAND_DISABLE_WINDOWDECORATION"), QStringLiteral("1"));
        ASSERT_TRUE(m_below.start(QStringLiteral(QUILLMARK_TEST_QT_WINDOW),
                                  {QStringLiteral("org.example.Below"), QStringLiteral("--maximized")}, below));
        ASSERT_EQ(m_below.readLine(programStartMs), QStringLiteral("shown"));
        ASSERT_TRUE(m_session.focusProcess(m_below.pid()));

        // this process becomes an app of the session
        const QProcessEnvironment session = m_session.clientEnvironment();
        for (const QString &name : QProcessEnvironment::systemEnvironment().keys()) {
            if (!session.contains(name))
                m_environment.unset(name.toLocal8Bit().constData());
        }
        for (const QString &name : session.keys())
            m_environment.set(name.toLocal8Bit().constData(), session.value(name).toLocal8Bit());
        m_environment.set("QT_QPA_PLATFORM", "xcb");
        m_island = std::make_unique<WaylandIsland>();
        ASSERT_TRUE(m_island->install());

        // Under load the Shell may place either window a while after its client did: the clicks
        // wait until both are where they will stay.
        const QQuickView &view = *m_island->host().view();
        ASSERT_TRUE(waitFor([&] { return m_session.frameOf(QCoreApplication::applicationPid()) == view.geometry(); }));
        std::optional<QRect> belowFrame;
        ASSERT_TRUE(waitFor([&] {
            belowFrame = m_session.frameOf(m_below.pid());
            return belowFrame && holdsFor([&] { return m_session.frameOf(m_below.pid()) == belowFrame; }, 300);
        }));
    }

    void TearDown() override { m_island.reset(); }

    /** Whether the app beneath reports a press at global (the screen's coordinates). */
    bool belowPressedAt(QPoint global)
    {
        const std::optional<QRect> frame = m_session.frameOf(m_below.pid());
        if (!frame)
            return false;
        const QPoint local = global - frame->topLeft();
        const QString expected = QStringLiteral("pressed %1 %2").arg(local.x()).arg(local.y());
        while (const std::optional<QString> line = m_below.readLine(generousWaitMs)) {
            if (*line == expected)
                return true;
        }
        return false;
    }

    GnomeSession m_session;
    ChildProcess m_below;
    ScopedEnvironment m_environment;
    std::unique_ptr<WaylandIsland> m_island;
};

} // namespace

TEST_F(GnomeIslandTest, SitsAtTheTopCentreAndLetsClicksBesideItThrough)
{
    m_island->expectAtTopCentreLettingClicksThrough([this](QPoint at) { return m_session.click(at); },
                                                    [this](QPoint at) { return belowPressedAt(at); });
}

TEST_F(GnomeIslandTest, ExpandedIslandTakesTheKeyboardFromANativeAppAndGivesItBack)
{
    m_island->setExpanded(true);
    ASSERT_TRUE(waitFor([&] { return m_island->host().view()->isActive(); }));
    // the clicks go where the Shell shows the grown island, which may be a while after Qt grew it
    const QQuickView &view = *m_island->host().view();
    ASSERT_TRUE(waitFor([&] { return m_session.frameOf(QCoreApplication::applicationPid()) == view.geometry(); }))
        << "the Shell shows the island elsewhere than Qt put it";

    QQuickItem *chip = m_island->waitForItem("customChip");
    ASSERT_TRUE(chip);
    ASSERT_TRUE(m_session.click(restingRect(chip).center().toPoint()));
    QQuickItem *input = m_island->waitForItem("customMinutesField");
    ASSERT_TRUE(input);
    ASSERT_TRUE(waitFor([&] { return input->isVisible(); }));
    auto *field = input->property("field").value<QQuickItem *>();
    ASSERT_TRUE(m_session.click(restingRect(field).center().toPoint()));
    ASSERT_TRUE(waitFor([&] { return field->hasActiveFocus(); }));
    PlannerModel *planner = m_island->planner();
    ASSERT_TRUE(planner);
    const QString before = planner->customMinutes();
    ASSERT_TRUE(m_session.typeText(QStringLiteral("45")));
    EXPECT_TRUE(waitFor([&] { return planner->customMinutes() == before + QStringLiteral("45"); }))
        << planner->customMinutes().toStdString();

    // Collapsed, the keyboard is back with the app that had it, not lost.
    m_island->setExpanded(false);
    EXPECT_TRUE(waitFor([&] { return m_session.focusedPid() == m_below.pid(); }))
        << "the keyboard is with " << m_session.focusedPid().value_or(0) << ", not " << m_below.pid() << " (this is " << QCoreApplication::applicationPid() << ")";
}
