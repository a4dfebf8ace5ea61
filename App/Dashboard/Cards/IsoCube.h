#pragma once

class QPainter;

namespace quillmark {

/** Paints one wall cube `width` wide and 1.08 × `width` high from (0, 0): left, right and top faces,
    each filled and outlined (1.2 wide, #111827). Today's cube has a white right face and a bright
    green top; an earlier day's is dark green and slate. */
void paintIsoCube(QPainter &painter, double width, bool isToday);

} // namespace quillmark
