#include "App/Ship/ShipPictureCache.h"

#include "App/Ship/ShipDrawing.h"
#include "App/Ship/ShipForeground.h"
#include "App/Ship/ShipHull.h"
#include "App/Ship/ShipPalette.h"

#include <QCache>
#include <QMutex>
#include <QPainter>

#include <cmath>
#include <functional>

namespace quillmark::ShipPictureCache {

namespace {

enum class Layer { hull, foreground, cube };

struct Key
{
    Layer layer;
    QSize pixelSize;
    double devicePixelRatio;
    CargoCubeLook look; // cubes only

    bool operator==(const Key &) const = default;
};

size_t qHash(const Key &key, size_t seed = 0)
{
    return qHashMulti(seed, int(key.layer), key.pixelSize.width(), key.pixelSize.height(), key.devicePixelRatio,
                      key.look.quality, key.look.loading, key.look.highlighted);
}

// Both layouts at ratios 1 and 2 with a day of cubes stay well inside this.
constexpr qsizetype maximumBytes = 24 * 1024 * 1024;

QImage cached(const Key &key, QSizeF designSize, const std::function<void(QPainter &)> &paint)
{
    static QMutex mutex;
    static QCache<Key, QImage> pictures(maximumBytes);
    QMutexLocker locker(&mutex);
    if (const QImage *picture = pictures.object(key))
        return *picture;

    QImage picture(key.pixelSize, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(key.devicePixelRatio);
    picture.fill(Qt::transparent);
    if (!picture.isNull()) {
        QPainter painter(&picture);
        const QSizeF logicalSize = QSizeF(key.pixelSize) / key.devicePixelRatio;
        painter.scale(logicalSize.width() / designSize.width(), logicalSize.height() / designSize.height());
        paint(painter);
    }
    pictures.insert(key, new QImage(picture), std::max<qsizetype>(picture.sizeInBytes(), 1));
    return picture;
}

Key keyFor(Layer layer, QSizeF logicalSize, double devicePixelRatio, CargoCubeLook look = {})
{
    const double ratio = devicePixelRatio > 0 && std::isfinite(devicePixelRatio) ? devicePixelRatio : 1;
    QSize pixels = (logicalSize * ratio).toSize();
    if (!pixels.isValid())
        pixels = QSize(0, 0);
    return {layer, pixels, ratio, look};
}

} // namespace

QImage hull(QSizeF logicalSize, double devicePixelRatio)
{
    return cached(keyFor(Layer::hull, logicalSize, devicePixelRatio),
                  {ShipDrawing::designWidth, ShipDrawing::designHeight},
                  [](QPainter &painter) { paintShipHull(painter, ShipPalette::standard); });
}

QImage foreground(QSizeF logicalSize, double devicePixelRatio)
{
    return cached(keyFor(Layer::foreground, logicalSize, devicePixelRatio),
                  {ShipDrawing::designWidth, ShipDrawing::designHeight},
                  [](QPainter &painter) { paintShipForeground(painter, ShipPalette::standard); });
}

QImage cube(QSizeF logicalSize, double devicePixelRatio, const CargoCubeLook &look)
{
    // one entry per look that paints differently: a loading cube ignores quality and highlight
    const CargoCubeLook shown = look.loading ? CargoCubeLook{.loading = true}
                                             : CargoCubeLook{cargoCubeQuality(look.quality), false, look.highlighted};
    return cached(keyFor(Layer::cube, logicalSize, devicePixelRatio, shown), cargoCubeDesignSize,
                  [&](QPainter &painter) { paintCargoCube(painter, cargoCubeDesignSize, ShipPalette::standard, shown); });
}

QImage heldPicture(const QImage &picture, const DeviceArea &area)
{
    const double ratio = picture.devicePixelRatio();
    if (picture.isNull() || area.devicePixelRatio != 1 || area.transform != QTransform::fromScale(ratio, ratio))
        return {};
    return picture;
}

} // namespace quillmark::ShipPictureCache
