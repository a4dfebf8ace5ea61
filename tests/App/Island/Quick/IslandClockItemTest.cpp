#include "App/Island/IslandLayout.h"
#include "App/Shared/Theme/Palette.h"
#include "tests/App/Support/TestQuick.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

namespace quillmark {
namespace {

// The clock beside a Text in the same font, each at the same place within its half of a window,
// so the two halves must match pixel for pixel: drawn alone, or over the window's colour as its
// backdrop (as the island's clock stands on the island's fill).
class IslandClockItemTest : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        window = testsupport::createQml(QStringLiteral(R"(
            import QtQuick
            import Quillmark
            Window {
                width: 200; height: 24
                color: "black"
                PlainLabel { y: 4 }
                IslandClock { y: 4 }
            })"));
        quick = qobject_cast<QQuickWindow *>(window.get());
        ASSERT_TRUE(quick);
        const QList<QQuickItem *> items = quick->contentItem()->childItems();
        ASSERT_EQ(items.size(), 2);
        text = items[0];
        clock = items[1];
        for (QQuickItem *item : {text, clock}) {
            item->setProperty("font", IslandLayout::clockFont());
            item->setProperty("color", Palette::textPrimary);
        }
        if (GetParam())
            clock->setProperty("backdrop", quick->color());
    }

    /** The window's colour, and the clock's backdrop when it has one. */
    void setGround(const QColor &colour)
    {
        quick->setColor(colour);
        if (GetParam())
            clock->setProperty("backdrop", colour);
    }

    void show(const QString &shown, double x)
    {
        for (QQuickItem *item : {text, clock})
            item->setProperty("text", shown);
        text->setX(x);
        clock->setX(x + 100);
    }

    /** The left half (the Text) and the right half (the clock) of what the window shows. */
    std::pair<QImage, QImage> halves()
    {
        const QImage image = testsupport::renderWindow(*quick).convertToFormat(QImage::Format_ARGB32);
        return {image.copy(0, 0, 100, 24), image.copy(100, 0, 100, 24)};
    }

    static int inkedPixels(const QImage &image)
    {
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                inked += image.pixel(x, y) != image.pixel(0, 0);
        return inked;
    }

    std::unique_ptr<QObject> window;
    QQuickWindow *quick = nullptr;
    QQuickItem *text = nullptr;
    QQuickItem *clock = nullptr;
};

TEST_P(IslandClockItemTest, DrawsAndMeasuresAsTextDoes)
{
    // Seconds of one shape, then new shapes (hours, overtime), at whole and fractional places.
    for (const auto &[shown, x] : std::initializer_list<std::pair<const char *, double>>{
             {"24:59", 8}, {"24:58", 8}, {"9:07", 8}, {"1:00:00", 8}, {"+0:05", 8}, {"+12:34", 8.3}, {"0:41", 10.75}}) {
        SCOPED_TRACE(shown);
        show(QString::fromLatin1(shown), x);
        EXPECT_EQ(clock->implicitWidth(), text->implicitWidth());
        EXPECT_EQ(clock->implicitHeight(), text->implicitHeight());
        const auto [expected, drawn] = halves();
        EXPECT_EQ(drawn, expected);
        EXPECT_GT(inkedPixels(drawn), 20) << "nothing drawn";
    }
}

TEST_P(IslandClockItemTest, GlyphsWhoseInkMeetsAreBlendedInOrder)
{
    // Pulled together, each glyph's antialiasing shares pixels with its neighbours'.
    QFont font = IslandLayout::clockFont();
    font.setLetterSpacing(QFont::AbsoluteSpacing, -3);
    for (QQuickItem *item : {text, clock})
        item->setProperty("font", font);
    for (const char *shown : {"48:08", "47:08"}) {
        SCOPED_TRACE(shown);
        show(QString::fromLatin1(shown), 8.5);
        const auto [expected, drawn] = halves();
        EXPECT_EQ(drawn, expected);
    }
}

TEST_P(IslandClockItemTest, ANewColourOrGroundRedrawsEveryDigit)
{
    show(QStringLiteral("+3:21"), 8);
    halves();
    for (QQuickItem *item : {text, clock})
        item->setProperty("color", Palette::overtime);
    const auto [expected, drawn] = halves();
    EXPECT_EQ(drawn, expected);

    setGround(Palette::accent);
    const auto [expectedOnAccent, drawnOnAccent] = halves();
    EXPECT_EQ(drawnOnAccent, expectedOnAccent);
}

INSTANTIATE_TEST_SUITE_P(Grounds, IslandClockItemTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return info.param ? "OverItsBackdrop" : "Alone";
                         });

} // namespace
} // namespace quillmark
