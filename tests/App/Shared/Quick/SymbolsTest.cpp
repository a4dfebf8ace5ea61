#include "App/Shared/Icons/Symbols.h"

#include "tests/App/Support/TestQuick.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSet>

#include <gtest/gtest.h>

using namespace quillmark;

namespace {
/** Pixels of exactly `color` (full coverage) after drawing `name` at the ratio. */
int inkedPixels(const QString &name, const QColor &color, double ratio)
{
    QImage image(QSize(48, 48) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    Symbols::paint(painter, QRectF(0, 0, 48, 48), name, color);
    painter.end();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == color;
    return count;
}
} // namespace

TEST(SymbolsTest, EveryNamedSymbolIsBundledAndDrawsInTheGivenColour)
{
    testsupport::testQuickApplication();
    ASSERT_TRUE(Symbols::names().contains(QStringLiteral("moon.zzz")));
    const QStringList names = Symbols::names();
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size()) << "a name is listed twice";
    for (const QString &name : Symbols::names()) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(QFile::exists(Symbols::resourcePath(name)));
        const QColor grey(156, 163, 175);
        EXPECT_GT(inkedPixels(name, grey, 1), 20);
        EXPECT_GT(inkedPixels(name, grey, 2), 80);
    }
}

TEST(SymbolsTest, AnUnknownNameDrawsNothing)
{
    testsupport::testQuickApplication();
    EXPECT_TRUE(Symbols::resourcePath(QStringLiteral("moon")).isEmpty());
    EXPECT_EQ(inkedPixels(QStringLiteral("moon"), Qt::red, 1), 0);
}
