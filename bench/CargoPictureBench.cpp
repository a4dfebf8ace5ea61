// The whole cargo picture as the card paints it at the wide layout's 132 points: the hull, 22 cubes
// and the foreground, each into an image of its own item's size at device pixel ratio 2, as the
// painted items do. The first paint at a size rasterizes everything; a repaint copies the pictures
// kept by ShipPictureCache.
#include "App/Ship/CargoShipScene.h"
#include "App/Ship/ShipCargoCube.h"
#include "App/Ship/ShipForeground.h"
#include "App/Ship/ShipHull.h"
#include "App/Ship/ShipPictureCache.h"
#include "App/Ship/ShipPalette.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <functional>

using namespace quillmark;

namespace {
constexpr double sceneHeight = 132;
constexpr double ratio = 2;

struct ItemImage
{
    QImage image;

    explicit ItemImage(QSizeF size)
        : image((size * ratio).toSize(), QImage::Format_ARGB32_Premultiplied)
    {
        image.setDevicePixelRatio(ratio);
    }

    void paint(double scale, const std::function<void(QPainter &)> &draw)
    {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.scale(scale, scale);
        draw(painter);
    }
};
} // namespace

static void BM_CargoPictureFirstPaint(benchmark::State &state)
{
    const double scale = sceneHeight / 162;
    const QSizeF pictureSize(400 * scale, sceneHeight);
    ItemImage hull(pictureSize), foreground(pictureSize);
    std::vector<ItemImage> cubes(CargoShipScene::slotCount, ItemImage(cargoCubeDesignSize * scale));
    const ShipPalette &palette = ShipPalette::standard;

    for (auto _ : state) {
        hull.paint(scale, [&](QPainter &painter) { paintShipHull(painter, palette); });
        for (size_t slot = 0; slot < cubes.size(); ++slot) {
            cubes[slot].paint(1, [&](QPainter &painter) {
                paintCargoCube(painter, cargoCubeDesignSize * scale, palette, {.quality = slot / 21.0});
            });
        }
        foreground.paint(scale, [&](QPainter &painter) { paintShipForeground(painter, palette); });
        benchmark::DoNotOptimize(foreground.image.constBits());
    }
}
BENCHMARK(BM_CargoPictureFirstPaint)->Unit(benchmark::kMicrosecond);

static void BM_CargoPictureRepaint(benchmark::State &state)
{
    const double scale = sceneHeight / 162;
    const QSizeF pictureSize(400 * scale, sceneHeight);
    const QSizeF cubeSize = cargoCubeDesignSize * scale;
    ItemImage hull(pictureSize), foreground(pictureSize);
    std::vector<ItemImage> cubes(CargoShipScene::slotCount, ItemImage(cubeSize));

    for (auto _ : state) {
        hull.paint(1, [&](QPainter &painter) { painter.drawImage(QPointF(), ShipPictureCache::hull(pictureSize, ratio)); });
        for (size_t slot = 0; slot < cubes.size(); ++slot) {
            cubes[slot].paint(1, [&](QPainter &painter) {
                painter.drawImage(QPointF(), ShipPictureCache::cube(cubeSize, ratio, {.quality = slot / 21.0}));
            });
        }
        foreground.paint(1, [&](QPainter &painter) {
            painter.drawImage(QPointF(), ShipPictureCache::foreground(pictureSize, ratio));
        });
        benchmark::DoNotOptimize(foreground.image.constBits());
    }
}
BENCHMARK(BM_CargoPictureRepaint)->Unit(benchmark::kMicrosecond);

// The hull alone: the largest share, and the only text.
static void BM_ShipHull(benchmark::State &state)
{
    const double scale = sceneHeight / 162;
    ItemImage hull(QSizeF(400 * scale, sceneHeight));
    for (auto _ : state)
        hull.paint(scale, [&](QPainter &painter) { paintShipHull(painter, ShipPalette::standard); });
}
BENCHMARK(BM_ShipHull)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen"); // text needs a GUI application, not a display
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
