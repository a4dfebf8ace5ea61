#include "App/Platform/X11/XScreenSaverInputIdleSource.h"

#include "tests/App/Support/TestApplication.h"
#include "tests/App/Support/TestDisplay.h"
#include "tests/App/Support/TestWindow.h"

#include <gtest/gtest.h>

#include <QTest>

using namespace quillmark;
using namespace quillmark::testsupport;

TEST(XScreenSaverInputIdleSourceTest, IdleGrowsUntilInputArrives)
{
    testApplication();
    TestDisplay display;
    ASSERT_TRUE(display.start()) << display.errorString().toStdString();
    TestWindow window;
    ASSERT_TRUE(window.open("Idle"));

    XScreenSaverInputIdleSource idle;
    ASSERT_TRUE(idle.isAvailable());
    ASSERT_TRUE(display.xdotool({"mousemove", "5", "5"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return idle.idleSeconds() >= 1.5; }, 15000)) << idle.idleSeconds();

    // Bringing a window forward is not input: an app that raises itself must not end idleness.
    ASSERT_TRUE(display.activate(window.windowIdText()));
    EXPECT_GE(idle.idleSeconds(), 1.5);

    ASSERT_TRUE(display.xdotool({"mousemove", "300", "200"}));
    EXPECT_LT(idle.idleSeconds(), 1.0);
}

TEST(XScreenSaverInputIdleSourceTest, UnavailableSourceNeverLooksIdle)
{
    testApplication();
    XScreenSaverInputIdleSource idle(QByteArrayLiteral(":65000")); // no server there
    EXPECT_FALSE(idle.isAvailable());
    EXPECT_EQ(idle.idleSeconds(), 0.0);
}
