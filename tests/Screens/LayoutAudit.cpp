#include "tests/Screens/LayoutAudit.h"

#include "tests/Screens/ShownItems.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <optional>

namespace quillmark::screens {

namespace {

// Antialiased edges and fractional layouts may reach a pixel further.
constexpr double tolerance = 1.0;
// A text this short on one line is a label, laid out to be read on one line; longer ones are prose.
constexpr double labelWidth = 200;

/** A Rectangle, or our RoundedBox, which draws as one. */
bool isBox(const QQuickItem *item)
{
    return item->inherits("QQuickRectangle") || item->inherits("quillmark::RoundedBoxItem");
}

bool hasFillOrBorder(const QQuickItem *rectangle)
{
    if (rectangle->property("color").value<QColor>().alpha() > 0)
        return true;
    if (const auto *border = rectangle->property("border").value<QObject *>())
        return border->property("width").toReal() > 0 && border->property("color").value<QColor>().alpha() > 0;
    return rectangle->property("borderWidth").toReal() > 0
        && rectangle->property("borderColor").value<QColor>().alpha() > 0;
}

/** Whether the item itself puts pixels on screen (not only its children). */
bool draws(const QQuickItem *item)
{
    if (!(item->flags() & QQuickItem::ItemHasContents))
        return false;
    if (isText(item))
        return !shownText(item).isEmpty() && item->property("color").value<QColor>().alpha() > 0;
    if (isBox(item))
        return hasFillOrBorder(item);
    if (item->inherits("QQuickImageBase"))
        return item->property("status").toInt() == 1; // Image.Ready
    return true;
}

/** Where the item draws, in scene coordinates: a text's laid-out lines, else the item. */
QRectF drawnRect(const QQuickItem *item)
{
    return item->mapRectToScene(isText(item) ? item->boundingRect() : QRectF(0, 0, item->width(), item->height()));
}

/** The rectangle the card `item` draws for its descendant `child` (a child of item on the way
    down to the descendant): a filled or bordered rectangle, or a control whose background is
    one, for everything in the control but its background. */
std::optional<QRectF> cardRect(const QQuickItem *item, const QQuickItem *child)
{
    if (isBox(item) && hasFillOrBorder(item))
        return sceneRect(item);
    if (item->inherits("QQuickControl")) {
        const auto *background = item->property("background").value<QQuickItem *>();
        if (background && background != child && isShown(background) && isBox(background)
            && hasFillOrBorder(background))
            return sceneRect(background);
    }
    return std::nullopt;
}

bool contains(const QRectF &outer, const QRectF &inner)
{
    return inner.left() >= outer.left() - tolerance && inner.top() >= outer.top() - tolerance
        && inner.right() <= outer.right() + tolerance && inner.bottom() <= outer.bottom() + tolerance;
}

QString rectText(const QRectF &rect)
{
    return QStringLiteral("(%1, %2, %3 × %4)")
        .arg(rect.x(), 0, 'f', 1)
        .arg(rect.y(), 0, 'f', 1)
        .arg(rect.width(), 0, 'f', 1)
        .arg(rect.height(), 0, 'f', 1);
}

/** What the walk learns about one drawn item. */
struct Drawn
{
    const QQuickItem *item = nullptr;
    /** Where it draws, cut by every clipping item and scroller above it. */
    QRectF visible;
    /** Where it draws, cut by the clipping items and scrollers between it and its card. */
    QRectF inCard;
    const QQuickItem *card = nullptr;
    QRectF cardRect;
    /** The popup it belongs to; none for the window's own content. */
    const QQuickItem *layer = nullptr;
};

Drawn place(const QQuickItem *item)
{
    Drawn drawn;
    drawn.item = item;
    drawn.visible = drawnRect(item);
    drawn.inCard = drawn.visible;
    const QQuickItem *child = item;
    for (const QQuickItem *above = item->parentItem(); above; child = above, above = above->parentItem()) {
        if (!drawn.layer && above->inherits("QQuickPopupItem"))
            drawn.layer = above;
        if (!drawn.card) {
            if (const std::optional<QRectF> card = cardRect(above, child)) {
                drawn.card = above;
                drawn.cardRect = *card;
            }
        }
        if (clips(above)) {
            const QRectF clip = sceneRect(above);
            drawn.visible &= clip;
            if (!drawn.card)
                drawn.inCard &= clip;
        }
    }
    return drawn;
}

bool isControl(const QQuickItem *item)
{
    return (item->inherits("QQuickControl") && !item->inherits("QQuickPopupItem")) || item->inherits("QQuickMouseArea");
}

bool isElided(const QQuickItem *item)
{
    return item->inherits("QQuickText") && item->property("truncated").toBool();
}

bool isWrappedLabel(const QQuickItem *item)
{
    if (!item->inherits("QQuickText") || item->property("lineCount").toInt() < 2)
        return false;
    const QString text = shownText(item);
    if (text.contains(u'\n') || text.contains(QChar::LineSeparator))
        return false;
    const int format = item->property("textFormat").toInt(); // Text.PlainText is 0, Text.AutoText 2
    if (format != 0 && (format != 2 || Qt::mightBeRichText(text)))
        return false;
    return QFontMetricsF(item->property("font").value<QFont>()).horizontalAdvance(text) < labelWidth;
}

void collect(const QQuickItem *item, std::vector<const QQuickItem *> &items)
{
    if (!item->isVisible())
        return;
    items.push_back(item);
    for (const QQuickItem *child : item->childItems())
        collect(child, items);
}

} // namespace

std::vector<LayoutFault> auditLayout(QQuickWindow &window)
{
    std::vector<const QQuickItem *> items;
    collect(window.contentItem(), items);
    const QRectF windowRect(0, 0, window.width(), window.height());

    std::vector<LayoutFault> faults;
    std::vector<Drawn> texts;
    for (const QQuickItem *item : items) {
        if (!isShown(item))
            continue;
        if (isControl(item) && item->isEnabled() && (item->width() <= 0 || item->height() <= 0))
            faults.push_back({QStringLiteral("zero size"), describe(item)});
        if (!draws(item))
            continue;
        const Drawn drawn = place(item);
        if (drawn.visible.isEmpty())
            continue;
        if (drawn.card && !contains(drawn.cardRect, drawn.inCard)) {
            faults.push_back({QStringLiteral("outside card"),
                              describe(item) + u' ' + rectText(drawn.inCard) + QStringLiteral(" beyond ")
                                  + describe(drawn.card) + u' ' + rectText(drawn.cardRect)});
        } else if (!contains(windowRect, drawn.visible)) {
            faults.push_back({QStringLiteral("outside window"), describe(item) + u' ' + rectText(drawn.visible)});
        }
        if (!isText(item))
            continue;
        if (isElided(item))
            faults.push_back({QStringLiteral("elided"), describe(item)});
        else if (isWrappedLabel(item))
            faults.push_back({QStringLiteral("wrapped"), describe(item)});
        texts.push_back(drawn);
    }

    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            if (texts[i].layer != texts[j].layer)
                continue;
            const QRectF common = texts[i].visible & texts[j].visible;
            if (common.width() > tolerance && common.height() > tolerance)
                faults.push_back({QStringLiteral("overlap"),
                                  describe(texts[i].item) + QStringLiteral(" and ") + describe(texts[j].item)});
        }
    }
    return faults;
}

namespace {

/** Whether the picture's row shows, a few pixels either side of `column`, a pixel of another
    colour between two in `colour`. */
bool hasGap(const QImage &image, int row, int column, QRgb colour)
{
    // a picture placed between device pixels blends a little; a seam is what lies behind
    const auto distance = [&](int x) {
        const QRgb pixel = image.pixel(x, row);
        return std::max({std::abs(qRed(pixel) - qRed(colour)), std::abs(qGreen(pixel) - qGreen(colour)),
                         std::abs(qBlue(pixel) - qBlue(colour))});
    };
    for (int x = column - 2; x <= column + 2; ++x) {
        if (distance(x) > 6 && distance(x - 1) <= 2 && distance(x + 1) <= 2)
            return true;
    }
    return false;
}

/** Whether the rounded rectangle shows a seam in the picture where a corner meets the fill, just
    inside its top and bottom edges (and its border), where its own content seldom draws. */
bool showsSeam(const QQuickItem *item, const QImage &image, qreal ratio)
{
    const QColor colour = item->property("color").value<QColor>();
    const qreal radius = std::min({item->property("radius").toReal(), item->width() / 2, item->height() / 2});
    if (colour.alpha() < 255 || radius < 2 || !isShown(item) || item->opacity() < 1)
        return false;
    const QRectF scene = sceneRect(item);
    if (onScreenRect(item) != scene)
        return false;
    const QRect device(QPoint(int(std::ceil(scene.left() * ratio)), int(std::ceil(scene.top() * ratio))),
                       QPoint(int(std::floor(scene.right() * ratio)) - 1, int(std::floor(scene.bottom() * ratio)) - 1));
    const auto *border = item->property("border").value<QObject *>();
    const qreal borderWidth = border ? border->property("width").toReal() : item->property("borderWidth").toReal();
    const int inset = int(std::ceil(borderWidth * ratio)) + 1;
    const int reach = int(std::round(radius * ratio));
    if (device.width() < 2 * reach + 6 || !image.rect().contains(device.adjusted(-3, 0, 3, 0)))
        return false;
    for (const int row : {device.top() + inset, device.bottom() - inset}) {
        for (const int column : {device.left() + reach, device.right() - reach}) {
            if (hasGap(image, row, column, colour.rgb()))
                return true;
        }
    }
    return false;
}

void collectRounded(const QQuickItem *item, std::vector<const QQuickItem *> &items)
{
    if (!item->isVisible())
        return;
    if (isBox(item) && item->property("radius").toReal() > 0)
        items.push_back(item);
    for (const QQuickItem *child : item->childItems())
        collectRounded(child, items);
}

} // namespace

std::vector<LayoutFault> auditSeams(QQuickWindow &window, const QImage &image)
{
    std::vector<const QQuickItem *> rounded;
    collectRounded(window.contentItem(), rounded);
    std::vector<LayoutFault> faults;
    for (const QQuickItem *item : rounded) {
        if (showsSeam(item, image, window.effectiveDevicePixelRatio()))
            faults.push_back({QStringLiteral("seam"), describe(item) + u' ' + rectText(sceneRect(item))});
    }
    return faults;
}

bool showsText(QQuickWindow &window, const QString &text)
{
    std::vector<const QQuickItem *> items;
    collect(window.contentItem(), items);
    const QRectF windowRect(0, 0, window.width(), window.height());
    return std::any_of(items.begin(), items.end(), [&](const QQuickItem *item) {
        return isShown(item) && isText(item) && draws(item) && shownText(item) == text
            && !(place(item).visible & windowRect).isEmpty();
    });
}

} // namespace quillmark::screens
