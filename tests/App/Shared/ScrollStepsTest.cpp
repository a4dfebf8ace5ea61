#include "App/Shared/Keyboard/ScrollSteps.h"

#include <gtest/gtest.h>

#include <Qt>

namespace quillmark {
namespace {

using ScrollSteps::Key;

TEST(ScrollStepsTest, KeysMoveByALineOrAPageAndStopAtTheEnds)
{
    // a view 300 high over content 1000 high: a page is 260, the last contentY is 700
    struct Case { const char *what; Key key; double contentY, expected; };
    for (const Case &c : {Case{"line down", Key::lineDown, 0, 40}, Case{"line up at the top", Key::lineUp, 10, 0},
                          Case{"page down", Key::pageDown, 100, 360}, Case{"page down near the end", Key::pageDown, 600, 700},
                          Case{"page up", Key::pageUp, 500, 240}, Case{"home", Key::home, 450, 0},
                          Case{"end", Key::end, 0, 700}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ScrollSteps::contentYAfter(c.key, c.contentY, 300, 1000), c.expected);
    }
    EXPECT_EQ(ScrollSteps::contentYAfter(Key::end, 0, 300, 200), 0); // all of it fits
}

TEST(ScrollStepsTest, OnlyBareKeysScroll)
{
    EXPECT_EQ(ScrollSteps::keyOf(Qt::Key_PageDown, Qt::NoModifier), Key::pageDown);
    EXPECT_EQ(ScrollSteps::keyOf(Qt::Key_End, Qt::KeypadModifier), Key::end);
    EXPECT_EQ(ScrollSteps::keyOf(Qt::Key_Home, Qt::ControlModifier), std::nullopt); // the control's own
    EXPECT_EQ(ScrollSteps::keyOf(Qt::Key_Down, Qt::ShiftModifier), std::nullopt);
    EXPECT_EQ(ScrollSteps::keyOf(Qt::Key_Space, Qt::NoModifier), std::nullopt);
}

} // namespace
} // namespace quillmark
