#include "App/Ship/ShipCargoCubeItem.h"
#include "App/Ship/ShipForegroundItem.h"
#include "App/Ship/ShipHullItem.h"
#include "tests/App/Island/PaintedImage.h"
#include "tests/App/Support/TestQuick.h"

#include <QQuickWindow>

#include <gtest/gtest.h>

using namespace quillmark;

namespace {

/** The item's paint() over the window's colour at ratio 1, beside what the window shows of it. */
void expectShowsItsPaint(QQuickWindow &window, PaintedItem &item)
{
    const QRect pixels(qRound(item.x()), qRound(item.y()), qRound(item.width()), qRound(item.height()));
    QImage expected(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(window.color());
    {
        QPainter painter(&expected);
        painter.drawImage(0, 0, testsupport::itemPaintedImage(pixels.size(), 1, [&](QPainter &p) { item.paint(&p); }));
    }
    const QImage shown = testsupport::renderWindow(window).copy(pixels);
    EXPECT_TRUE(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied) == expected);
}

// The items show their cached picture itself where it lands pixel for pixel, and paint otherwise
// (a size of a fraction of a pixel); either way the window shows what paint() draws.
TEST(ShipPictureItemsTest, ShowWhatTheyPaint)
{
    testsupport::testQuickApplication();
    QQuickWindow window;
    window.setColor(QColor(30, 60, 90));
    window.resize(460, 260);
    ShipHullItem hull;
    ShipForegroundItem foreground;
    ShipCargoCubeItem cube;
    ShipCargoCubeItem fractionalCube;
    for (auto [item, rect] : {std::pair<PaintedItem *, QRectF>{&hull, {0, 0, 400, 162}},
                              {&foreground, {0, 170, 200, 81}},
                              {&cube, {410, 10, 22, 24}},
                              {&fractionalCube, {410, 60, 25.4, 29.3}}}) {
        item->setParentItem(window.contentItem());
        item->setPosition(rect.topLeft());
        item->setSize(rect.size());
    }
    cube.setQuality(0.8);
    fractionalCube.setHighlighted(true);
    for (PaintedItem *item : std::initializer_list<PaintedItem *>{&hull, &foreground, &cube, &fractionalCube}) {
        SCOPED_TRACE(item->metaObject()->className());
        expectShowsItsPaint(window, *item);
    }

    // a new look shows at once, whichever way the item shows its picture
    cube.setLoading(true);
    expectShowsItsPaint(window, cube);
}

} // namespace
