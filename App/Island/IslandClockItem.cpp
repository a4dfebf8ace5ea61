#include "App/Island/IslandClockItem.h"

#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <QTextLayout>

#include <cmath>
#include <cstring>
#include <limits>

namespace quillmark {

namespace {

// Pen positions are kept to 1/64 of a device pixel, finer than any glyph rasteriser places them.
constexpr int positionSteps = 64;
// A clock has a dozen glyphs at a few places each; more pictures than this are from places left
// behind (the clock moved), and are drawn again as needed.
constexpr size_t maxPictures = 256;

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

/** Copies source's pixels (32 bits each) into target's, whose rows are `targetStride` bytes
    apart, with source's top-left at `at`. */
void copyPixels(uchar *target, qsizetype targetStride, const QImage &source, QPoint at)
{
    const size_t rowBytes = size_t(source.width()) * 4;
    const uchar *from = source.constBits();
    uchar *to = target + at.y() * targetStride + qsizetype(at.x()) * 4;
    for (int y = source.height(); y > 0; --y, from += source.bytesPerLine(), to += targetStride)
        std::memcpy(to, from, rowBytes);
}

/** The smallest rectangle holding every pixel of image that is not fully transparent. */
QRect inkedPixels(const QImage &image)
{
    QRect inked;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        int left = 0;
        while (left < image.width() && qAlpha(row[left]) == 0)
            ++left;
        if (left == image.width())
            continue;
        int right = image.width() - 1;
        while (qAlpha(row[right]) == 0)
            --right;
        inked |= QRect(left, y, right - left + 1, 1);
    }
    return inked;
}

/** A second image over image's pixels to paint them through: an image keeps the paint engine it
    was painted with for as long as its pixels live, and this one goes with its engine. */
QImage canvasOver(QImage &image)
{
    return {image.bits(), image.width(), image.height(), image.bytesPerLine(), image.format()};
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

void IslandClockItem::setBackdrop(const QColor &backdrop)
{
    if (backdrop == m_backdrop)
        return;
    m_backdrop = backdrop;
    ++m_look;
    update();
    Q_EMIT backdropChanged();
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
    ++m_layout;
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

const IslandClockItem::GlyphPicture &IslandClockItem::glyphPicture(const Glyph &glyph, QPointF pen, qreal ratio,
                                                                   QPoint &whole)
{
    const QPointF steps(std::round(pen.x() * positionSteps), std::round(pen.y() * positionSteps));
    whole = QPoint(int(std::floor(steps.x() / positionSteps)), int(std::floor(steps.y() / positionSteps)));
    const int stepX = int(steps.x()) - whole.x() * positionSteps;
    const int stepY = int(steps.y()) - whole.y() * positionSteps;
    const PictureKey key{glyph.font, glyph.index, stepX, stepY};
    if (const auto found = m_pictures.find(key); found != m_pictures.end())
        return found->second;

    const QRawFont &font = m_fonts[size_t(glyph.font)];
    const QPointF fraction(double(stepX) / positionSteps, double(stepY) / positionSteps);
    const QRectF bounds = font.boundingRect(glyph.index);
    const QRectF device(bounds.topLeft() * ratio + fraction, bounds.size() * ratio);
    // The pixels the ink touches, which hold its antialiasing too: a margin beyond them only made
    // the picture larger.
    const QPoint topLeft(int(std::floor(device.left())), int(std::floor(device.top())));
    const QPoint bottomRight(int(std::ceil(device.right())), int(std::ceil(device.bottom())));
    GlyphPicture picture;
    picture.offset = topLeft;
    picture.ink = QImage(QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()),
                         QImage::Format_ARGB32_Premultiplied);
    picture.ink.fill(Qt::transparent);
    {
        // Drawn in logical units as a Text draws, into the same pixels.
        QImage canvas = canvasOver(picture.ink);
        canvas.setDevicePixelRatio(ratio);
        QPainter painter(&canvas);
        painter.setPen(m_color);
        QGlyphRun run;
        run.setRawFont(font);
        run.setGlyphIndexes({glyph.index});
        run.setPositions({(fraction - QPointF(topLeft)) / ratio});
        painter.drawGlyphRun({}, run);
    }
    // Cut to the pixels the ink reached: the font's box is wider, and neighbours' boxes share
    // columns where neither draws.
    const QRect inked = inkedPixels(picture.ink);
    picture.ink = picture.ink.copy(inked);
    picture.offset += inked.topLeft();
    picture.tile = picture.ink;
    if (m_backdrop.alpha() == 255) {
        // Blended over the backdrop as the window blends the ink there.
        picture.tile = QImage(picture.ink.size(), QImage::Format_RGB32);
        picture.tile.fill(m_backdrop);
        QImage canvas = canvasOver(picture.tile);
        QPainter painter(&canvas);
        painter.drawImage(0, 0, picture.ink);
    }
    return m_pictures.emplace(key, std::move(picture)).first->second;
}

void IslandClockItem::compose(const std::vector<std::pair<const GlyphPicture *, QPoint>> &placed, const QRect &area)
{
    const bool opaque = m_backdrop.alpha() == 255;
    const QImage::Format format = opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    if (m_picture.size() != area.size() || m_picture.format() != format)
        m_picture = QImage(area.size(), format);
    m_picture.fill(opaque ? m_backdrop : QColor(Qt::transparent));
    bool overlap = false;
    for (size_t i = 0; i < placed.size() && !overlap; ++i) {
        const QRect box(placed[i].second, placed[i].first->ink.size());
        for (size_t j = i + 1; j < placed.size() && !overlap; ++j)
            overlap = box.intersects(QRect(placed[j].second, placed[j].first->ink.size()));
    }
    if (!overlap) {
        // Each pixel holds one glyph's ink or the backdrop: the tiles are the pixels.
        uchar *pixels = m_picture.bits();
        for (const auto &[picture, at] : placed)
            copyPixels(pixels, m_picture.bytesPerLine(), picture->tile, at - area.topLeft());
        return;
    }
    // Glyphs whose antialiasing shares a pixel are blended there in order, as drawn one by one.
    QImage canvas = canvasOver(m_picture);
    QPainter painter(&canvas);
    for (const auto &[picture, at] : placed)
        painter.drawImage(at - area.topLeft(), picture->ink);
}

QSGNode *IslandClockItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto *node = static_cast<QSGImageNode *>(oldNode);
    if (m_glyphs.empty()) {
        delete node;
        m_picture = QImage();
        return nullptr;
    }
    const qreal ratio = window()->effectiveDevicePixelRatio();
    if (m_picturesLook != m_look || m_picturesRatio != ratio || m_pictures.size() > maxPictures) {
        m_pictures.clear();
        m_picturesLook = m_look;
        m_picturesRatio = ratio;
    }

    // Where the pens stand in the window's device pixels, as a Text's glyphs would.
    const QPointF origin = mapToScene({}) * ratio;
    std::vector<std::pair<const GlyphPicture *, QPoint>> placed;
    placed.reserve(m_glyphs.size());
    QRect area;
    for (const Glyph &glyph : m_glyphs) {
        QPoint whole;
        const GlyphPicture &picture = glyphPicture(glyph, origin + glyph.position * ratio, ratio, whole);
        placed.emplace_back(&picture, whole + picture.offset);
        area |= QRect(whole + picture.offset, picture.ink.size());
    }
    const std::tuple<int, int, QPointF> pictureFor{m_look, m_layout, origin};
    if (pictureFor == m_pictureFor)
        area |= m_pictureArea;
    m_pictureFor = pictureFor;
    m_pictureArea = area;

    if (!node) {
        node = window()->createImageNode();
        node->setFiltering(QSGTexture::Nearest);
    }
    // The texture shares the picture's pixels: it goes first, so the picture is drawn again in
    // place (as PaintedItem does).
    node->setOwnsTexture(false);
    delete node->texture();
    compose(placed, area);
    node->setTexture(window()->createTextureFromImage(m_picture));
    node->setOwnsTexture(true);
    node->setSourceRect(QRectF(QPointF(), area.size()));
    node->setRect(QRectF((QPointF(area.topLeft()) - origin) / ratio, QSizeF(area.size()) / ratio));
    return node;
}

void IslandClockItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemDevicePixelRatioHasChanged)
        update();
    // Off the scene the node and its texture go; the picture need not outlive them.
    if (change == ItemSceneChange)
        m_picture = QImage();
}

} // namespace quillmark
