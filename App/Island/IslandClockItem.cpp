#include "App/Island/IslandClockItem.h"

#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTransformNode>
#include <QSGTexture>
#include <QTextLayout>

#include <cmath>
#include <limits>
#include <map>
#include <tuple>

namespace quillmark {

namespace {

// Pen positions are kept to 1/64 of a device pixel, finer than any glyph rasteriser places them.
constexpr int positionSteps = 64;
// A clock has a dozen glyphs at a few places each; more pictures than this are from places left
// behind (the clock moved), and are drawn again as needed.
constexpr size_t maxPictures = 256;

/** A glyph drawn once, at one fraction of a device pixel. */
struct GlyphPicture
{
    QSGTexture *texture = nullptr;
    /** The picture's top-left, in device pixels from the whole pixel the pen stands in. */
    QPoint offset;
    QSize size;
};

/** Font, glyph and the pen's fraction of a device pixel, in steps. */
using PictureKey = std::tuple<int, quint32, int, int>;

GlyphPicture drawGlyph(QQuickWindow &window, const QRawFont &font, quint32 glyph, QPointF fraction,
                       const QColor &color, qreal ratio)
{
    const QRectF bounds = font.boundingRect(glyph);
    const QRectF device(bounds.topLeft() * ratio + fraction, bounds.size() * ratio);
    // The pixels the ink touches, which hold its antialiasing too: a margin beyond them only made
    // each picture, and the part of the frame a new digit repaints, larger.
    const QPoint topLeft(int(std::floor(device.left())), int(std::floor(device.top())));
    const QPoint bottomRight(int(std::ceil(device.right())), int(std::ceil(device.bottom())));
    const QSize size(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y());
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setPen(color);
        QGlyphRun run;
        run.setRawFont(font);
        run.setGlyphIndexes({glyph});
        run.setPositions({(fraction - QPointF(topLeft)) / ratio});
        painter.drawGlyphRun({}, run);
    }
    return {window.createTextureFromImage(image), topLeft, size};
}

/** The clock's node: one image child per character, and the pictures they show. A transform node
    (left at identity), because the software renderer places a child added later by the state of
    its parent, and keeps that state only for transform, clip and opacity nodes. */
class ClockNode : public QSGTransformNode
{
public:
    ~ClockNode() override { forget(); }

    void forget()
    {
        for (const auto &[key, picture] : pictures)
            delete picture.texture;
        pictures.clear();
        // The children must not compare a new picture with a deleted one's address.
        while (QSGNode *child = firstChild()) {
            removeChildNode(child);
            delete child;
        }
    }

    /** The picture of glyph in font with its pen at `pen` (device pixels), drawn on first use;
        `whole` is set to the device pixel the pen stands in. */
    const GlyphPicture &picture(QQuickWindow &window, const QRawFont &font, int fontIndex, quint32 glyph, QPointF pen,
                                const QColor &color, QPointF &whole)
    {
        const QPointF steps(std::round(pen.x() * positionSteps), std::round(pen.y() * positionSteps));
        whole = QPointF(std::floor(steps.x() / positionSteps), std::floor(steps.y() / positionSteps));
        const int stepX = int(steps.x() - whole.x() * positionSteps);
        const int stepY = int(steps.y() - whole.y() * positionSteps);
        const PictureKey key{fontIndex, glyph, stepX, stepY};
        auto found = pictures.find(key);
        if (found == pictures.end()) {
            const QPointF fraction(double(stepX) / positionSteps, double(stepY) / positionSteps);
            found = pictures.emplace(key, drawGlyph(window, font, glyph, fraction, color, ratio)).first;
        }
        return found->second;
    }

    int look = -1;
    qreal ratio = 0;
    std::map<PictureKey, GlyphPicture> pictures;
};

/** Whether two clock texts have their digits and other characters in the same places. */
bool haveSameShape(const QString &a, const QString &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i] != b[i] && !(a[i].isDigit() && b[i].isDigit()))
            return false;
    }
    return true;
}

} // namespace

IslandClockItem::IslandClockItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    placeGlyphs(true);
}

void IslandClockItem::setText(const QString &text)
{
    if (text == m_text)
        return;
    const bool shapeChanged = !haveSameShape(text, m_text);
    m_text = text;
    placeGlyphs(shapeChanged);
    update();
    Q_EMIT textChanged();
}

void IslandClockItem::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    ++m_look;
    update();
    Q_EMIT colorChanged();
}

void IslandClockItem::setFont(const QFont &font)
{
    if (font == m_font)
        return;
    m_font = font;
    ++m_look;
    placeGlyphs(true);
    update();
    Q_EMIT fontChanged();
}

void IslandClockItem::placeGlyphs(bool shapeChanged)
{
    if (!shapeChanged && m_glyphPerCharacter) {
        // The same places: only the changed digits' glyphs differ, and a digit maps to one glyph.
        const QList<quint32> indexes = m_fonts.front().glyphIndexesForString(m_text);
        for (size_t i = 0; i < m_glyphs.size(); ++i)
            m_glyphs[i].index = indexes.value(qsizetype(i));
        return;
    }
    // Laid out as Text lays out one line in its default rendering: design metrics, no wrapping.
    QTextLayout layout(m_text, m_font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(std::numeric_limits<int>::max() / 256);
    layout.endLayout();

    m_glyphs.clear();
    m_fonts.clear();
    for (const QGlyphRun &run : layout.glyphRuns()) {
        m_fonts.push_back(run.rawFont());
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i)
            m_glyphs.push_back({int(m_fonts.size()) - 1, indexes[i], positions[i]});
    }
    m_glyphPerCharacter = m_fonts.size() == 1 && qsizetype(m_glyphs.size()) == m_text.size();
    setImplicitSize(line.naturalTextWidth(), line.height());
}

void IslandClockItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Each glyph is drawn for its place within a device pixel.
    if (newGeometry.topLeft() != oldGeometry.topLeft())
        update();
}

void IslandClockItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemDevicePixelRatioHasChanged)
        update();
}

QSGNode *IslandClockItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    if (m_glyphs.empty()) {
        delete oldNode;
        return nullptr;
    }
    auto *node = static_cast<ClockNode *>(oldNode);
    if (!node)
        node = new ClockNode;
    const qreal ratio = window()->effectiveDevicePixelRatio();
    if (node->look != m_look || node->ratio != ratio || node->pictures.size() > maxPictures) {
        node->forget();
        node->look = m_look;
        node->ratio = ratio;
    }
    for (int extra = node->childCount() - int(m_glyphs.size()); extra > 0; --extra) {
        QSGNode *last = node->lastChild();
        node->removeChildNode(last);
        delete last;
    }

    // Where the pens stand in the window's device pixels, as a Text's glyphs would.
    const QPointF origin = mapToScene({}) * ratio;
    QSGNode *child = node->firstChild();
    for (const Glyph &glyph : m_glyphs) {
        QPointF whole;
        const GlyphPicture &picture = node->picture(*window(), m_fonts[size_t(glyph.font)], glyph.font, glyph.index,
                                                    origin + glyph.position * ratio, m_color, whole);
        const QRectF rect((whole + picture.offset - origin) / ratio, QSizeF(picture.size) / ratio);
        // A node joins the tree with its picture: the renderer reads it as soon as it is added.
        auto *image = static_cast<QSGImageNode *>(child);
        const bool added = !image;
        if (added) {
            image = window()->createImageNode();
            image->setFiltering(QSGTexture::Nearest);
        }
        if (image->texture() != picture.texture) {
            image->setTexture(picture.texture);
            image->setSourceRect(QRectF(QPointF(), picture.size));
        }
        if (image->rect() != rect)
            image->setRect(rect);
        if (added)
            node->appendChildNode(image);
        child = image->nextSibling();
    }
    return node;
}

} // namespace quillmark
