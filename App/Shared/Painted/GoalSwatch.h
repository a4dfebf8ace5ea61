#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

namespace quillmark {

/**
 * A goal's colour circle, the largest centred in bounds, with its symbol (a bundled symbol name as
 * goals store it) in white at half the circle's size. An empty or unknown symbol draws the plain
 * circle.
 */
void paintGoalSwatch(QPainter &painter, const QRectF &bounds, const QColor &color, const QString &symbol);

} // namespace quillmark
