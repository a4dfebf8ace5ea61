#include "App/Shared/Windows/WindowFit.h"

#include "tests/Support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace quillmark;

TEST(WindowFitTest, AWindowIsCutToTheAvailableAreaAndCentredInIt)
{
    struct Case { const char *name; QSize wanted; QRect available; QSize size; QRect placed; };
    for (const Case &c : {
             Case{"fits", {660, 730}, {0, 0, 1920, 1080}, {660, 730}, {630, 191, 660, 730}},
             // 1280 × 800 at 150 %, a 32 px top panel: too short, wide enough
             Case{"too tall", {660, 730}, {0, 32, 853, 501}, {660, 453}, {97, 72, 660, 453}},
             // 1920 × 1080 at 200 %: too wide and too tall
             Case{"too large", {960, 760}, {0, 0, 960, 540}, {944, 492}, {8, 40, 944, 492}},
             // a second screen right of the first
             Case{"screen beside", {520, 520}, {1920, 0, 1280, 800}, {520, 520}, {2300, 156, 520, 520}},
             Case{"no room", {520, 520}, {0, 0, 10, 30}, {1, 1}, {4, 30, 1, 1}},
         }) {
        SCOPED_TRACE(c.name);
        const QSize size = WindowFit::fittedSize(c.wanted, c.available);
        EXPECT_EQ(size, c.size);
        EXPECT_EQ(WindowFit::placed(size, c.available), c.placed);
        if (c.size.width() > 1) {
            EXPECT_TRUE(c.available.marginsRemoved(WindowFit::frameAllowance).contains(WindowFit::placed(size, c.available)));
        }
    }
}
