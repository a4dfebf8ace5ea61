#pragma once

#include <QRectF>

class QPainter;

namespace quillmark {

/** The practice island's desk: a diagonal gradient from the top-left corner (#263E39) through
    #192725 to the bottom-right corner (#171A22), in a rounded rectangle of radius 14 with a faint
    white inner border. */
void paintOnboardingDesk(QPainter &painter, const QRectF &bounds);

} // namespace quillmark
