#include "App/Island/IslandLayout.h"

#include "App/Island/IslandShape.h"
#include "App/Shared/Text/DurationFormat.h"
#include "App/Shared/Painted/Pip.h"
#include "App/Shared/Theme/Typography.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QString>

#include <algorithm>
#include <cmath>

namespace quillmark::IslandLayout {

namespace {

constexpr double collapsedPadding = 16;

double notchWidth(const NotchGeometry::Metrics &metrics)
{
    return metrics.notchWidth.value_or(0);
}

} // namespace

double expandedHeightLimit(const NotchGeometry::Metrics &metrics, bool running)
{
    const double above = metrics.notchHeight + (running ? runningExtra : 0) + bottomMargin;
    const double room = metrics.availableArea.bottom() - metrics.screenFrame.top() - above;
    return std::clamp(room, 0.0, IslandState::maxIslandExpandedHeight);
}

double cornerRadius(const State &state)
{
    return state.expanded ? 24 : 12;
}

double pipSize(const NotchGeometry::Metrics &metrics)
{
    return std::max(metrics.notchHeight - 10, 1.0);
}

double pipSide(const NotchGeometry::Metrics &metrics)
{
    return pipFrameWidth(pipSize(metrics)) + 20;
}

double expandedSide(const NotchGeometry::Metrics &metrics)
{
    return std::max((expandedWidth - notchWidth(metrics)) * 0.5, pipSide(metrics));
}

Sides sides(const NotchGeometry::Metrics &metrics, const State &state, const TextWidths &widths)
{
    if (state.expanded) {
        const double side = expandedSide(metrics);
        return {side, side, expandedPadding};
    }
    const double driftTag = state.running && state.drifting ? widths.driftTag + 6 : 0;
    const double trailing = state.running ? widths.clock + 12 + 8 : 0;
    // Pip's right edge sits 4 px before the notch. Without one, the body reaches an ear further,
    // so Pip stays as far inside its right edge as its left instead of hanging over the desktop.
    const double bodyPastPip = metrics.notchWidth ? 0 : IslandShape::ear;
    return {pipSide(metrics) + driftTag, std::max(trailing, bodyPastPip), collapsedPadding};
}

double islandHeight(const NotchGeometry::Metrics &metrics, const State &state)
{
    const double content = state.expanded ? std::min(state.expandedHeight, expandedHeightLimit(metrics, state.running)) : 0;
    return metrics.notchHeight + (state.running ? runningExtra : 0) + content;
}

QRectF islandRect(const NotchGeometry::Metrics &metrics, const Sides &sides, double height)
{
    const QRectF &frame = metrics.screenFrame;
    const double width = notchWidth(metrics);
    return {frame.center().x() - width * 0.5 - sides.leading, frame.top(), sides.leading + width + sides.trailing,
            height};
}

QRectF panelFrame(const NotchGeometry::Metrics &metrics, const TextWidths &widths)
{
    const State idle;
    const State widestCollapsed{.expanded = false, .running = true, .drifting = true};
    const State tallestExpanded{.expanded = true, .expandedHeight = IslandState::maxIslandExpandedHeight, .running = true};
    TextWidths widest = widths;
    widest.clock = widths.widestClock;
    QRectF frame;
    for (const State &state : {idle, widestCollapsed, tallestExpanded})
        frame = frame.united(islandRect(metrics, sides(metrics, state, widest), islandHeight(metrics, state)));
    return frame;
}

QRectF hitRect(const NotchGeometry::Metrics &metrics, const State &state, const TextWidths &widths)
{
    const QRectF island = islandRect(metrics, sides(metrics, state, widths), islandHeight(metrics, state));
    return island.translated(-panelFrame(metrics, widths).topLeft());
}

double animationStep(double value, double target, double ratio)
{
    if (value == target || !(ratio > 0))
        return value;
    return std::round(value * ratio) / ratio;
}

bool contains(const QRectF &rect, QPointF point)
{
    return !rect.isEmpty() && point.x() >= rect.left() && point.x() < rect.right() && point.y() >= rect.top()
        && point.y() < rect.bottom();
}

double textWidth(const QString &text, const QFont &font)
{
    return std::ceil(QFontMetricsF(font).horizontalAdvance(text));
}


const QFont &driftTagFont()
{
    static const QFont font = [] {
        QFont font = QGuiApplication::font();
        // QFont takes whole pixels: 10.5 rounds up, as the type scale does.
        font.setPixelSize(11);
        font.setWeight(QFont::DemiBold);
        return font;
    }();
    return font;
}

const QFont &clockFont()
{
    static const QFont font = [] {
        QFont font = QGuiApplication::font();
        font.setFamily(Typography::tabularDigitsFamily());
        font.setPixelSize(13);
        font.setWeight(QFont::Bold);
        return font;
    }();
    return font;
}

namespace {

double clockWidth(const QString &clockText)
{
    // The clock's digits are tabular, so a text is as wide as its shape ("+0:00:00" for "+1:02:03"):
    // each shape is measured once, not each second's text. A session has a handful of shapes.
    static QHash<QString, double> widthByShape;
    QString shape = clockText;
    for (QChar &character : shape) {
        if (character.isDigit())
            character = u'0';
    }
    auto known = widthByShape.constFind(shape);
    if (known == widthByShape.cend())
        known = widthByShape.insert(shape, textWidth(shape, clockFont()));
    return *known;
}

} // namespace

TextWidths measure(const QString &clockText)
{
    // The panel makes room for ten hours; longer sessions are not planned.
    static const double widestClock = textWidth(formatClock(36000), clockFont());
    static const double driftTag = textWidth(QStringLiteral("drift"), driftTagFont());
    return {driftTag, clockWidth(clockText), widestClock};
}

} // namespace quillmark::IslandLayout
