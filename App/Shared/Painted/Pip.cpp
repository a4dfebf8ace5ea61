#include "App/Shared/Painted/Pip.h"

#include "App/Shared/Theme/Palette.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

namespace quillmark {

namespace {

constexpr QColor ink{17, 24, 39};          // #111827
constexpr QColor white{255, 255, 255};
constexpr QColor blush{255, 143, 163};     // #FF8FA3
constexpr QColor driftLeft{183, 67, 58};   // #B7433A
constexpr QColor sleepTop{167, 176, 196};  // #A7B0C4
constexpr QColor sleepLeft{94, 107, 133};  // #5E6B85

// The art's own units: 66 tall (y 20 to 86), centred on x = 60.
constexpr double artHeight = 66;
constexpr double artWidth = 54;
constexpr double artCentreX = 60;
constexpr double artTop = 20;

struct Faces
{
    QColor top;
    QColor left;
};

Faces facesOf(Pip::Mood mood)
{
    switch (mood) {
    case Pip::Mood::happy:
        return {Palette::green, Palette::greenDeep};
    case Pip::Mood::drift:
        return {Palette::drift, driftLeft};
    case Pip::Mood::sleep:
        return {sleepTop, sleepLeft};
    }
    return {Palette::green, Palette::greenDeep};
}

QColor withOpacity(QColor colour, double opacity)
{
    colour.setAlphaF(float(opacity));
    return colour;
}

QPen roundPen(const QColor &colour, double width)
{
    QPen pen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    return pen;
}

void fillEllipse(QPainter &painter, const QRectF &rect, const QColor &colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(rect);
}

void strokeQuad(QPainter &painter, QPointF from, QPointF control, QPointF to, double width)
{
    QPainterPath path(from);
    path.quadTo(control, to);
    painter.setPen(roundPen(ink, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

void drawFace(QPainter &painter, const QPolygonF &face, const QColor &fill)
{
    QPen outline(ink, 4, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    outline.setMiterLimit(10);
    painter.setPen(outline);
    painter.setBrush(fill);
    painter.drawPolygon(face, Qt::WindingFill);
}

void drawOpenEye(QPainter &painter, const QRectF &eye, QPointF shine)
{
    fillEllipse(painter, eye, ink);
    fillEllipse(painter, {shine, QSizeF(3, 3)}, white);
    fillEllipse(painter, {shine + QPointF(3.5, 4.6), QSizeF(1.4, 1.4)}, withOpacity(white, 0.9));
}

void drawClosedEye(QPainter &painter, QPointF centre)
{
    strokeQuad(painter, centre - QPointF(4, 0), centre + QPointF(0, 3), centre + QPointF(4, 0), 2.6);
}

void drawBlush(QPainter &painter, double opacity)
{
    fillEllipse(painter, {60.6, 64, 6.8, 4}, withOpacity(blush, opacity));
    fillEllipse(painter, {79.6, 64, 6.8, 4}, withOpacity(blush, opacity));
}

void drawExpression(QPainter &painter, Pip::Mood mood, bool blinking)
{
    switch (mood) {
    case Pip::Mood::happy:
        if (blinking) {
            drawClosedEye(painter, {67.5, 56});
            drawClosedEye(painter, {79.5, 56});
        } else {
            drawOpenEye(painter, {63.3, 51, 8.4, 10}, {64.7, 52.7});
            drawOpenEye(painter, {75.3, 51, 8.4, 10}, {76.7, 52.7});
        }
        strokeQuad(painter, {69, 67}, {73.5, 71}, {78, 67}, 2.6);
        drawBlush(painter, 0.55);
        return;
    case Pip::Mood::drift:
        painter.setPen(roundPen(ink, 2.4));
        painter.drawLine(QPointF(63, 50), QPointF(71, 52.5));
        painter.drawLine(QPointF(84, 50), QPointF(76, 52.5));
        drawOpenEye(painter, {63.5, 53.6, 8, 8.8}, {64.7, 54.7});
        drawOpenEye(painter, {75.5, 53.6, 8, 8.8}, {76.7, 54.7});
        strokeQuad(painter, {69, 70}, {73.5, 66.5}, {78, 70}, 2.6);
        return;
    case Pip::Mood::sleep:
        drawClosedEye(painter, {67.5, 57});
        drawClosedEye(painter, {79.5, 57});
        fillEllipse(painter, {71.3, 65.4, 4.4, 5.2}, ink);
        drawBlush(painter, 0.4);
        return;
    }
}

} // namespace

double pipFrameWidth(double height)
{
    return height * artWidth / artHeight + 4;
}

void paintPip(QPainter &painter, const QRectF &bounds, Pip::Mood mood, bool blinking)
{
    if (bounds.height() <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double scale = bounds.height() / artHeight;
    painter.translate(bounds.left() + bounds.width() * 0.5 - artCentreX * scale, bounds.top() - artTop * scale);
    painter.scale(scale, scale);

    const Faces faces = facesOf(mood);
    drawFace(painter, QPolygonF({{33, 37.6}, {60, 53.2}, {60, 84.4}, {33, 68.8}}), faces.left);
    drawFace(painter, QPolygonF({{60, 53.2}, {87, 37.6}, {87, 68.8}, {60, 84.4}}), white);
    drawFace(painter, QPolygonF({{60, 22}, {87, 37.6}, {60, 53.2}, {33, 37.6}}), faces.top);

    QPen highlight(withOpacity(white, 0.55), 3, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
    highlight.setMiterLimit(10);
    painter.setPen(highlight);
    painter.drawLine(QPointF(46, 36), QPointF(58, 29));

    // The face sits on the right face: shear about its middle so features follow the 30° slope.
    constexpr double tan30 = 0.5773502691896256;
    painter.translate(73.5, 61);
    painter.setTransform(QTransform(1, -tan30, 0, 1, 0, 0), true);
    painter.translate(-73.5, -61);
    drawExpression(painter, mood, blinking);
    painter.restore();
}

void PipPicture::paint(QPainter &painter, const QRectF &bounds, Pip::Mood mood, bool blinking)
{
    if (bounds.height() <= 0)
        return;
    const DeviceArea area = DeviceArea::of(painter, bounds);
    area.draw(painter, face(area, bounds, mood, blinking));
}

const QImage &PipPicture::face(const DeviceArea &area, const QRectF &bounds, Pip::Mood mood, bool blinking)
{
    if (area != m_area || bounds != m_bounds) {
        m_area = area;
        m_bounds = bounds;
        m_faces.fill(QImage());
    }
    QImage &face = m_faces[size_t(mood) * 2 + (blinking ? 1 : 0)];
    if (face.isNull()) {
        face = area.newImage();
        QPainter facePainter;
        area.beginPainting(facePainter, face);
        paintPip(facePainter, bounds, mood, blinking);
    }
    return face;
}

} // namespace quillmark
