#include "App/Shared/Icons/ActivityTargetIcon.h"

#include "App/Shared/Theme/Palette.h"
#include "App/Shared/Icons/Symbols.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace quillmark::ActivityTargetIcon {

Look look(bool hasWebsiteKey, bool hasWebsiteImage, bool isIdle, bool hasAppIcon)
{
    if (hasWebsiteKey && hasWebsiteImage)
        return {Face::websiteImage, {}, 0.2};
    if (!hasWebsiteKey && !isIdle && hasAppIcon)
        return {Face::appIcon, {}, 0.06};
    if (isIdle)
        return {Face::symbol, QStringLiteral("moon.zzz"), 0};
    return {Face::symbol, hasWebsiteKey ? QStringLiteral("globe") : QStringLiteral("app.dashed"), 0};
}

void paint(QPainter &painter, const QRectF &bounds, const Look &look, const QImage &image)
{
    const double side = std::min(bounds.width(), bounds.height());
    QRectF square(0, 0, side, side);
    square.moveCenter(bounds.center());
    QPainterPath tile;
    tile.addRoundedRect(square, side * 0.24, side * 0.24);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillPath(tile, Palette::background);
    painter.setClipPath(tile, Qt::IntersectClip);
    if (look.face == Face::symbol || image.isNull()) {
        QRectF glyph(0, 0, side * 0.47, side * 0.47);
        glyph.moveCenter(square.center());
        Symbols::paint(painter, glyph, look.symbol, Palette::textSecondary);
    } else {
        const double inset = side * look.insetRatio;
        const QRectF frame = square.adjusted(inset, inset, -inset, -inset);
        QSizeF fitted = image.deviceIndependentSize();
        fitted.scale(frame.size(), Qt::KeepAspectRatio);
        QRectF target(QPointF(), fitted);
        target.moveCenter(frame.center());
        painter.drawImage(target, image);
    }
    painter.restore();
}

} // namespace quillmark::ActivityTargetIcon
