#include "App/Shared/Painted/GoalSwatch.h"

#include "tests/App/Island/PaintedImage.h"
#include "tests/App/Support/TestApplication.h"

#include <gtest/gtest.h>

namespace quillmark {
namespace {

using testsupport::colourAt;
using testsupport::paintedImage;

const QColor purple{168, 85, 247};

TEST(GoalSwatchTest, SymbolIsWhiteOnTheGoalColour)
{
    testsupport::testGuiApplication();
    for (const double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        // a filled disc with a minus cut out, 14 across in the middle of the swatch
        const QImage image = paintedImage({28, 28}, ratio, [](QPainter &p) {
            paintGoalSwatch(p, {0, 0, 28, 28}, purple, "minus.circle.fill");
        });
        EXPECT_EQ(colourAt(image, {14, 10}), QColor(Qt::white));
        EXPECT_EQ(colourAt(image, {3, 14}), purple);
        EXPECT_EQ(colourAt(image, {1, 1}).alpha(), 0);
    }
}

TEST(GoalSwatchTest, NoOrUnknownSymbolDrawsAPlainCircle)
{
    testsupport::testGuiApplication();
    for (const char *symbol : {"", "sparkles.rectangle.stack"}) {
        SCOPED_TRACE(symbol);
        const QImage image = paintedImage({28, 28}, 2, [&](QPainter &p) { paintGoalSwatch(p, {0, 0, 28, 28}, purple, symbol); });
        EXPECT_EQ(colourAt(image, {14, 14}), purple);
    }
}

} // namespace
} // namespace quillmark
