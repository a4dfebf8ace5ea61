#include "App/Shared/Painted/PipMascotItem.h"

#include "tests/App/Support/TestQuick.h"

#include <QQuickWindow>

#include <gtest/gtest.h>

using namespace quillmark;

namespace {

TEST(PipMascotItemTest, MoodByNameAndFrameWidthByHeight)
{
    testsupport::testQuickApplication();
    PipMascotItem pip;
    struct Case { const char *text; Pip::Mood mood; };
    for (const Case &c : {Case{"drift", Pip::Mood::drift}, Case{"sleep", Pip::Mood::sleep},
                          Case{"happy", Pip::Mood::happy}, Case{"Drift", Pip::Mood::happy}, Case{"", Pip::Mood::happy}}) {
        SCOPED_TRACE(c.text);
        pip.setMood(QString::fromLatin1(c.text));
        EXPECT_EQ(pip.mood(), c.mood);
    }
    pip.setHeight(33);
    EXPECT_DOUBLE_EQ(pip.frameWidth(), 31);
}

TEST(PipMascotItemTest, BlinksOnlyWhileAHappyPipIsShown)
{
    testsupport::testQuickApplication();
    QQuickWindow window;
    PipMascotItem pip;
    EXPECT_FALSE(pip.blinkScheduled()); // in no window
    pip.setParentItem(window.contentItem());
    EXPECT_TRUE(pip.blinkScheduled());
    struct Case { const char *mood; bool blinks; };
    for (const Case &c : {Case{"drift", false}, Case{"sleep", false}, Case{"happy", true}}) {
        SCOPED_TRACE(c.mood);
        pip.setMood(QString::fromLatin1(c.mood));
        EXPECT_EQ(pip.blinkScheduled(), c.blinks);
    }
    pip.setVisible(false);
    EXPECT_FALSE(pip.blinkScheduled());
    pip.setParentItem(nullptr);
}

} // namespace
