#include "App/Shared/Painted/PaintedItem.h"

#include "App/Island/IslandRimProgressItem.h"
#include "App/Shared/Icons/ActivityTargetIconItem.h"
#include "App/Shared/Icons/SymbolIconItem.h"
#include "App/Shared/Painted/PipMascotItem.h"
#include "tests/App/Island/PaintedImage.h"
#include "tests/App/Support/TestQuick.h"

#include <QQuickWindow>

#include <functional>

#include <gtest/gtest.h>

using namespace quillmark;

namespace {

/** A square of a given size in the top-left corner: a smaller one must leave nothing of a larger. */
class SquareItem : public PaintedItem
{
public:
    double side = 0;

    void paint(QPainter *painter) override { painter->fillRect(QRectF(0, 0, side, side), QColor(200, 40, 90, 160)); }
};

/** The item's pixels: its size in whole logical pixels, as it is painted, at ratio 1. */
QRect pixelsOf(const QQuickItem &item)
{
    return {qRound(item.x()), qRound(item.y()), qRound(item.width()), qRound(item.height())};
}

/** The item's paint() over the window's colour, as the window should show it. */
QImage expectedPicture(const QQuickWindow &window, PaintedItem &item)
{
    const QSize size = pixelsOf(item).size();
    QImage expected(size, QImage::Format_ARGB32_Premultiplied);
    expected.fill(window.color());
    QPainter painter(&expected);
    painter.drawImage(0, 0, testsupport::itemPaintedImage(size, 1, [&](QPainter &p) { item.paint(&p); }));
    return expected;
}

void expectShowsItsPaint(QQuickWindow &window, PaintedItem &item)
{
    const QImage shown = testsupport::renderWindow(window).copy(pixelsOf(item));
    EXPECT_TRUE(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied) == expectedPicture(window, item));
}

struct Step
{
    const char *name;
    std::function<void()> change;
};

TEST(PaintedItemTest, ShowsWhatItPaintsAfterEachChange)
{
    testsupport::testQuickApplication();
    QQuickWindow window;
    window.resize(320, 120);

    SquareItem square;
    square.setParentItem(window.contentItem());
    square.setSize({40, 40});
    PipMascotItem pip;
    pip.setParentItem(window.contentItem());
    pip.setPosition({50, 3});
    pip.setHeight(33);
    pip.setWidth(pip.frameWidth());
    IslandRimProgressItem rim;
    rim.setParentItem(window.contentItem());
    rim.setPosition({100, 20});
    rim.setSize({180.5, 26});
    rim.setBottomInset(16);
    // Symbols show pictures kept for every item that draws the same: one symbol in two colours,
    // and an activity icon a fraction of a pixel wider than its picture's whole pixels.
    SymbolIconItem symbol;
    SymbolIconItem recoloured;
    for (auto [item, y] : {std::pair{&symbol, 4}, std::pair{&recoloured, 30}}) {
        item->setParentItem(window.contentItem());
        item->setPosition({290, double(y)});
        item->setSize({16, 16});
        item->setName(QStringLiteral("gearshape.fill"));
    }
    recoloured.setColor(QColor(52, 199, 89));
    ActivityTargetIconItem activity;
    activity.setParentItem(window.contentItem());
    activity.setPosition({286, 60});
    activity.setSize({24.4, 24.4});

    // Each step repaints in place what the window shows, or switches to a picture the item holds.
    for (const Step &step : {Step{"first", [&] {
                                      square.side = 40;
                                      rim.setProgress(0.5);
                                  }},
                             Step{"smaller", [&] {
                                      square.side = 12;
                                      square.update();
                                      pip.setMood(QStringLiteral("drift"));
                                      rim.setProgress(0.8);
                                      recoloured.setColor(Qt::white);
                                      activity.setIsIdle(true);
                                  }},
                             Step{"back", [&] {
                                      pip.setMood(QStringLiteral("happy"));
                                      rim.setProgress(0);
                                      recoloured.setName(QStringLiteral("lock.fill"));
                                      activity.setIsIdle(false);
                                  }},
                             Step{"again", [&] { rim.setProgress(0.3); }}}) {
        SCOPED_TRACE(step.name);
        step.change();
        for (PaintedItem *item :
             std::initializer_list<PaintedItem *>{&square, &pip, &rim, &symbol, &recoloured, &activity}) {
            SCOPED_TRACE(item->metaObject()->className());
            expectShowsItsPaint(window, *item);
        }
    }
}

} // namespace
