#include "App/Shared/Painted/PaintedItem.h"

#include "App/Shared/Painted/DeviceArea.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace quillmark {

PaintedItem::PaintedItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

QImage PaintedItem::heldPicture(const DeviceArea &)
{
    return {};
}

QPainter::RenderHints PaintedItem::renderHints() const
{
    // A new painter's own hint stays on, as it does on the painter paint() receives.
    const QPainter::RenderHints own = QPainter::TextAntialiasing;
    return antialiasing() ? own | QPainter::Antialiasing | QPainter::SmoothPixmapTransform : own;
}

void PaintedItem::paintPicture(QSize pixelSize, const QTransform &scale)
{
    if (m_picture.size() != pixelSize)
        m_picture = QImage(pixelSize, QImage::Format_ARGB32_Premultiplied);
    // Painted through a second image over the same pixels: an image keeps the paint engine it was
    // painted with for as long as its pixels live, and the picture lives on with the texture (the
    // engines came to 0.45 MiB with every window open); this one goes, and its engine with it.
    QImage canvas(m_picture.bits(), m_picture.width(), m_picture.height(), m_picture.bytesPerLine(),
                  m_picture.format());
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setRenderHints(renderHints());
    painter.setTransform(scale);
    paint(&painter);
}

QSGNode *PaintedItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    const QSize logicalSize(qRound(width()), qRound(height()));
    const QSize pixelSize = logicalSize * window()->effectiveDevicePixelRatio();
    if (logicalSize.isEmpty() || pixelSize.isEmpty()) {
        delete oldNode;
        m_picture = QImage();
        return nullptr;
    }

    auto *node = static_cast<QSGImageNode *>(oldNode);
    if (!node)
        node = window()->createImageNode();
    // The texture shares the pixels of the image it was made from: it goes first, so that the
    // image can be painted again in place. Not every Qt 6 image node deletes an owned texture it
    // is given a new one for, so the node owns none until it has the new one.
    node->setOwnsTexture(false);
    delete node->texture();

    const QTransform scale = QTransform::fromScale(pixelSize.width() / double(logicalSize.width()),
                                                   pixelSize.height() / double(logicalSize.height()));
    const DeviceArea area = DeviceArea::of(scale, 1.0, renderHints(), QRectF(0, 0, width(), height()));
    QImage picture = heldPicture(area);
    QRect shown(QPoint(), pixelSize);
    QRect source = shown;
    if (picture.isNull()) {
        paintPicture(pixelSize, scale);
        picture = m_picture;
    } else {
        m_picture = QImage();
        const QRect held(area.pixels.topLeft() + picture.offset(), picture.size());
        shown &= held;
        source = shown.translated(-held.topLeft());
    }

    node->setTexture(window()->createTextureFromImage(picture));
    node->setOwnsTexture(true);
    node->setSourceRect(source);
    node->setRect(scale.inverted().mapRect(QRectF(shown)));
    node->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    return node;
}

void PaintedItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemDevicePixelRatioHasChanged)
        update();
    // Off the scene the node and its texture go; the picture need not outlive them.
    if (change == ItemSceneChange)
        m_picture = QImage();
    QQuickItem::itemChange(change, value);
}

} // namespace quillmark
