#include "App/Shared/Painted/HeldPictures.h"

#include <QCache>
#include <QMutex>
#include <QPainter>

namespace quillmark::HeldPictures {

namespace {

struct Key
{
    QString drawing;
    // apart, since QSizeF compares fuzzily
    double width;
    double height;
    DeviceArea area;

    bool operator==(const Key &) const = default;
};

size_t qHash(const Key &key, size_t seed = 0)
{
    const QTransform &t = key.area.transform;
    return qHashMulti(seed, key.drawing, key.width, key.height, key.area.pixels.width(),
                      key.area.pixels.height(), t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy(),
                      key.area.devicePixelRatio, key.area.hints.toInt());
}

// every window's symbols, at ratios 1 and 2, come to a small part of this
constexpr qsizetype maximumBytes = 1024 * 1024;

} // namespace

QImage picture(const QString &drawing, QSizeF size, const DeviceArea &area,
               const std::function<void(QPainter &)> &paint)
{
    static QMutex mutex;
    static QCache<Key, QImage> pictures(maximumBytes);
    const Key key{drawing, size.width(), size.height(), area};
    QMutexLocker locker(&mutex);
    if (const QImage *held = pictures.object(key))
        return *held;
    QImage image = area.newImage();
    if (image.isNull())
        return image;
    {
        QPainter painter;
        area.beginPainting(painter, image);
        paint(painter);
    }
    pictures.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

} // namespace quillmark::HeldPictures
