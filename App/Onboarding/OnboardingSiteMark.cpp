#include "App/Onboarding/OnboardingSiteMark.h"

#include <QPainter>
#include <QPainterPath>

namespace quillmark {

namespace {

/** Two columns of width d and three rows of height d, centred across: five rounded pieces. */
void paintFigma(QPainter &painter, const QRectF &bounds)
{
    const double w = bounds.width();
    const double h = bounds.height();
    const double r = h * 9.5 / 57;
    const double d = 2 * r;
    const double x0 = bounds.left() + (w - 4 * r) / 2;
    const double y0 = bounds.top();
    struct Piece {
        QColor colour;
        QRectF circle;
        QRectF square; // squares off the inner side; empty for none
    };
    const Piece pieces[] = {
        {QColor(0xF2, 0x4E, 0x1E), {x0, y0, d, d}, {x0 + r, y0, r, d}},
        {QColor(0xFF, 0x72, 0x62), {x0 + d, y0, d, d}, {x0 + d, y0, r, d}},
        {QColor(0xA2, 0x59, 0xFF), {x0, y0 + d, d, d}, {x0 + r, y0 + d, r, d}},
        {QColor(0x1A, 0xBC, 0xFE), {x0 + d, y0 + d, d, d}, {}},
        {QColor(0x0A, 0xCF, 0x83), {x0, y0 + 2 * d, d, d}, {x0 + r, y0 + 2 * d, r, r}},
    };
    for (const Piece &piece : pieces) {
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        path.addEllipse(piece.circle);
        if (!piece.square.isEmpty())
            path.addRect(piece.square);
        painter.fillPath(path, piece.colour);
    }
}

/** A red rounded body 0.7 of the width high, centred down, with a white play triangle. */
void paintYouTube(QPainter &painter, const QRectF &bounds)
{
    const double w = bounds.width();
    const double b = 0.7 * w;
    const QRectF body(bounds.left(), bounds.top() + (bounds.height() - b) / 2, w, b);
    QPainterPath rounded;
    rounded.addRoundedRect(body, 0.28 * b, 0.28 * b);
    painter.fillPath(rounded, QColor(0xFF, 0x00, 0x00));

    const double t = 0.44 * b;
    const double u = 0.86 * t;
    const double cx = body.center().x() + 0.1 * u;
    const double cy = body.center().y();
    QPainterPath play;
    play.moveTo(cx - u / 2, cy - t / 2);
    play.lineTo(cx + u / 2, cy);
    play.lineTo(cx - u / 2, cy + t / 2);
    play.closeSubpath();
    painter.fillPath(play, Qt::white);
}

} // namespace

std::optional<OnboardingSiteMark> parseOnboardingSiteMark(const QString &text)
{
    if (text == u"figma")
        return OnboardingSiteMark::figma;
    if (text == u"youtube")
        return OnboardingSiteMark::youtube;
    return std::nullopt;
}

QString toString(OnboardingSiteMark mark)
{
    return mark == OnboardingSiteMark::figma ? QStringLiteral("figma") : QStringLiteral("youtube");
}

void paintOnboardingSiteMark(QPainter &painter, const QRectF &bounds, OnboardingSiteMark mark)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    if (mark == OnboardingSiteMark::figma)
        paintFigma(painter, bounds);
    else
        paintYouTube(painter, bounds);
    painter.restore();
}

} // namespace quillmark
