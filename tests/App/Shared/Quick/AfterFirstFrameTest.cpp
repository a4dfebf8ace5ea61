#include "App/Shared/Windows/AfterFirstFrame.h"

#include "tests/App/Support/TestQuick.h"

#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <memory>

#include <gtest/gtest.h>

using namespace quillmark;

namespace {

/** Counts the window's frames and, once following, the turns after them: what the turn after
    a frame runs has run once `turns` reached that frame. Follows after the action was given, so
    that its turn comes after the action's. */
struct FrameTurns
{
    explicit FrameTurns(QQuickWindow &window)
        : window(window)
    {
        QObject::connect(&window, &QQuickWindow::frameSwapped, &context, [this] { ++frames; });
    }
    void follow()
    {
        QObject::connect(&window, &QQuickWindow::frameSwapped, &context,
                         [this] { QTimer::singleShot(0, &context, [this] { ++turns; }); });
    }
    bool waitForTurnAfterFrame(int frame)
    {
        return QTest::qWaitFor([&] { return turns >= frame; });
    }
    QQuickWindow &window;
    QObject context;
    int frames = 0;
    int turns = 0;
};

} // namespace

TEST(AfterFirstFrameTest, AWindowNotYetShownRunsTheActionOnceInTheTurnAfterItsFirstFrame)
{
    testsupport::testQuickApplication();
    QQuickWindow window;
    window.resize(120, 80);
    QObject context;
    int framesAtRun = -1;
    int runs = 0;
    FrameTurns turns(window);
    runAfterFirstFrame(&window, &context, [&] {
        ++runs;
        framesAtRun = turns.frames;
    });
    turns.follow();
    EXPECT_EQ(runs, 0);

    window.show();
    ASSERT_TRUE(turns.waitForTurnAfterFrame(1));
    EXPECT_EQ(runs, 1);
    EXPECT_GE(framesAtRun, 1);
    window.update();
    ASSERT_TRUE(turns.waitForTurnAfterFrame(2));
    EXPECT_EQ(runs, 1) << "later frames run nothing more";
}

TEST(AfterFirstFrameTest, RunsAtOnceWhenShownOrWhenTheWindowGoesButNeverAfterItsContext)
{
    testsupport::testQuickApplication();
    QObject context;
    int runs = 0;

    QQuickWindow shown;
    shown.resize(120, 80);
    shown.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
    runAfterFirstFrame(&shown, &context, [&] { ++runs; });
    EXPECT_EQ(runs, 1);

    QWindow plain; // no frame of Qt Quick to wait for
    runAfterFirstFrame(&plain, &context, [&] { ++runs; });
    EXPECT_EQ(runs, 2);

    // a window closed before it drew: the action is not lost
    auto unshown = std::make_unique<QQuickWindow>();
    runAfterFirstFrame(unshown.get(), &context, [&] { ++runs; });
    unshown.reset();
    EXPECT_EQ(runs, 3);

    auto gone = std::make_unique<QObject>();
    QQuickWindow later;
    later.resize(120, 80);
    FrameTurns turns(later);
    runAfterFirstFrame(&later, gone.get(), [&] { ++runs; });
    turns.follow();
    gone.reset();
    later.show();
    ASSERT_TRUE(turns.waitForTurnAfterFrame(1));
    EXPECT_EQ(runs, 3);
}
