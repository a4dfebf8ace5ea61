#include "App/Shared/Painted/HeldPictures.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace quillmark;

namespace {

TEST(HeldPicturesTest, PaintsADrawingOncePerSizeAndDeviceArea)
{
    int paints = 0;
    const auto fill = [&paints](QPainter &painter) {
        ++paints;
        painter.fillRect(QRectF(0, 0, 10, 10), Qt::red);
    };
    const auto areaOf = [](double ratio, QSizeF size) {
        return DeviceArea::of(QTransform::fromScale(ratio, ratio), 1, QPainter::Antialiasing, QRectF(QPointF(), size));
    };

    const QImage first = HeldPictures::picture(QStringLiteral("test red"), {10, 10}, areaOf(1, {10, 10}), fill);
    ASSERT_EQ(first.size(), QSize(10, 10));
    EXPECT_EQ(first.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(HeldPictures::picture(QStringLiteral("test red"), {10, 10}, areaOf(1, {10, 10}), fill), first);
    EXPECT_EQ(paints, 1);

    // anything that can change a pixel paints anew: the name, the logical size, the area
    HeldPictures::picture(QStringLiteral("test blue"), {10, 10}, areaOf(1, {10, 10}), fill);
    HeldPictures::picture(QStringLiteral("test red"), {9.8, 10}, areaOf(1, {10, 10}), fill);
    EXPECT_EQ(HeldPictures::picture(QStringLiteral("test red"), {10, 10}, areaOf(2, {10, 10}), fill).size(),
              QSize(20, 20));
    EXPECT_EQ(paints, 4);
}

} // namespace
