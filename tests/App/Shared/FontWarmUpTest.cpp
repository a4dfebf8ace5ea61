#include "App/Shared/Theme/FontWarmUp.h"
#include "App/Shared/Theme/Typography.h"

#include "tests/App/Support/TestApplication.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>

#include <gtest/gtest.h>

using namespace quillmark;
using testsupport::testGuiApplication;

namespace {

struct Measured {
    QString family;
    qreal width = 0;

    bool operator==(const Measured &) const = default;
};

Measured measure(const QFont &font)
{
    return {QFontInfo(font).family(), QFontMetricsF(font).horizontalAdvance(QStringLiteral("12:34 Deep work"))};
}

} // namespace

// The main thread measures its first text while the fonts are still being read: it waits for the
// database where it must and finds the same family and widths as a measurement after the warm-up.
TEST(FontWarmUpTest, TextMeasuredDuringTheWarmUpIsMeasuredAsAfterIt)
{
    testGuiApplication();
    FontWarmUp warmUp(QGuiApplication::font());
    QFont clock = QGuiApplication::font();
    clock.setFamily(Typography::tabularDigitsFamily());
    clock.setPixelSize(15);
    clock.setWeight(QFont::Bold);
    const Measured during = measure(clock);
    const Measured body = measure(Typography::body());
    warmUp.wait();

    QFont again = clock;
    again.setPixelSize(16);
    again.setPixelSize(15); // a font of its own, measured afresh
    EXPECT_FALSE(during.family.isEmpty());
    EXPECT_GT(during.width, 0);
    EXPECT_EQ(measure(again), during);
    EXPECT_EQ(measure(Typography::body()), body);
}
