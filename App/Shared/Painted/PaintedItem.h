#pragma once

#include <QImage>
#include <QPainter>
#include <QQuickItem>

namespace quillmark {

struct DeviceArea;

/**
 * An item drawn by paint() into a picture of its whole device pixels, as QQuickPaintedItem draws
 * (the painter scaled from the item's logical size to those pixels; antialiased shapes, text and
 * image scaling while antialiasing is on), but whose picture is held once. Qt 6.4's software
 * renderer keeps a QQuickPaintedItem's pixels twice: its node's texture shares the first picture
 * and the first paint detaches a copy, so every painted item cost twice its size for as long as
 * it was shown. Here the texture shares the picture too, and is let go before the next paint, so
 * a repaint reuses the picture without a copy; the paint engine is made for each paint and not
 * kept. update() repaints the whole item in the next frame, as does a new size or device pixel ratio.
 */
class PaintedItem : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit PaintedItem(QQuickItem *parent = nullptr);

    /** Paints the item in logical coordinates onto a transparent picture. */
    virtual void paint(QPainter *painter) = 0;

protected:
    /**
     * An image the item already holds of its drawing, shown as it is instead of painting: exactly
     * what paint() draws over area, one image pixel per device pixel of area (where the item's
     * bounds fall on its picture), and nothing outside it. It may hold part of area alone, the
     * rest being transparent: its offset() is where it starts in area's pixels, and the item's
     * node covers that part alone. A null image (the default) paints.
     * Called once the image shown before was let go, so changing its pixels then copies nothing.
     */
    [[nodiscard]] virtual QImage heldPicture(const DeviceArea &area);

    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    [[nodiscard]] QPainter::RenderHints renderHints() const;
    void paintPicture(QSize pixelSize, const QTransform &scale);

    // The last painted picture, whose pixels the shown texture shares.
    QImage m_picture;
};

} // namespace quillmark
