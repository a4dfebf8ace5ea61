#pragma once

#include <QQuickItem>

class QPainter;

namespace quillmark {

/**
 * An item drawn by paint() into a picture of its whole device pixels, as QQuickPaintedItem draws
 * (the painter scaled from the item's logical size to those pixels; antialiased shapes, text and
 * image scaling while antialiasing is on), but whose picture is held once. Qt 6.4's software
 * renderer keeps a QQuickPaintedItem's pixels twice: its node's texture shares the first picture
 * and the first paint detaches a copy, so every painted item cost twice its size for as long as
 * it was shown. update() repaints the whole item in the next frame, as does a new size or device
 * pixel ratio.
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
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
};

} // namespace quillmark
