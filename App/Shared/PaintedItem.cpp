#include "App/Shared/PaintedItem.h"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

#include <cmath>

namespace quillmark {

PaintedItem::PaintedItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

QSGNode *PaintedItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    const QSize logicalSize(qRound(width()), qRound(height()));
    const QSize pixelSize = logicalSize * window()->effectiveDevicePixelRatio();
    if (logicalSize.isEmpty() || pixelSize.isEmpty()) {
        delete oldNode;
        return nullptr;
    }

    QImage picture(pixelSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        if (antialiasing())
            painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        painter.scale(pixelSize.width() / double(logicalSize.width()), pixelSize.height() / double(logicalSize.height()));
        paint(&painter);
    }

    auto *node = static_cast<QSGImageNode *>(oldNode);
    if (!node)
        node = window()->createImageNode();
    // The texture copies the picture, which goes at the end of this function. The old texture is
    // deleted here: not every Qt 6 image node deletes an owned texture it is given a new one for.
    QSGTexture *previous = node->texture();
    node->setOwnsTexture(false);
    node->setTexture(window()->createTextureFromImage(picture));
    node->setOwnsTexture(true);
    delete previous;
    node->setRect(QRectF(QPointF(), logicalSize));
    node->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    return node;
}

void PaintedItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemDevicePixelRatioHasChanged)
        update();
    QQuickItem::itemChange(change, value);
}

} // namespace quillmark
