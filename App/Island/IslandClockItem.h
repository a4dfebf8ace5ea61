#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QQuickItem>
#include <QRawFont>
#include <QString>

#include <map>
#include <tuple>
#include <vector>

namespace quillmark {

/**
 * The collapsed island's clock: one line of text drawn as a Text in the same font would draw it,
 * made for a text that changes every second while its shape stays. The glyphs' places are laid
 * out once per shape (a digit stands for any digit: the clock's digits are tabular), each glyph is
 * drawn once into a small picture, and a new text only copies those pictures into the clock's one
 * picture: nothing is shaped again, and the frame repaints the clock alone.
 * Its implicit size is the one a Text gives the same text.
 *
 * Given an opaque `backdrop`, the colour it stands on (the island's fill), the clock draws its
 * glyphs over it into an opaque picture: the renderer then paints nothing beneath the clock when
 * it changes. What lies beneath its ink must then be that colour alone. Without one (the default,
 * transparent) its picture holds the glyphs alone.
 */
class IslandClockItem : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(IslandClock)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged FINAL)
    Q_PROPERTY(QColor backdrop READ backdrop WRITE setBackdrop NOTIFY backdropChanged FINAL)

public:
    explicit IslandClockItem(QQuickItem *parent = nullptr);

    [[nodiscard]] QString text() const { return m_text; }
    void setText(const QString &text);
    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor &color);
    [[nodiscard]] QFont font() const { return m_font; }
    void setFont(const QFont &font);
    [[nodiscard]] QColor backdrop() const { return m_backdrop; }
    void setBackdrop(const QColor &backdrop);

Q_SIGNALS:
    void textChanged();
    void colorChanged();
    void fontChanged();
    void backdropChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    /** A glyph of the text: its font (in m_fonts), index, and pen position on the baseline. */
    struct Glyph
    {
        int font = 0;
        quint32 index = 0;
        QPointF position;
    };

    /** A glyph drawn once at one fraction of a device pixel: its ink alone, and the same over
        the backdrop (the ink itself without one). */
    struct GlyphPicture
    {
        QImage ink;
        QImage tile;
        /** The pictures' top-left, in device pixels from the whole pixel the pen stands in. */
        QPoint offset;
    };
    /** Font, glyph and the pen's fraction of a device pixel, in steps. */
    using PictureKey = std::tuple<int, quint32, int, int>;

    /** Lays the text out again when its shape changed, else only looks its glyphs up. */
    void placeGlyphs(bool shapeChanged);
    /** The picture of a glyph with its pen at `pen` (device pixels), drawn on first use; `whole`
        is set to the device pixel the pen stands in. */
    const GlyphPicture &glyphPicture(const Glyph &glyph, QPointF pen, qreal ratio, QPoint &whole);
    /** Draws the clock's picture over `area` (device pixels of the window) from its glyphs'. */
    void compose(const std::vector<std::pair<const GlyphPicture *, QPoint>> &placed, const QRect &area);

    QString m_text;
    QColor m_color = Qt::black;
    QFont m_font;
    QColor m_backdrop = Qt::transparent;
    std::vector<QRawFont> m_fonts;
    std::vector<Glyph> m_glyphs;
    // Whether the last layout gave one glyph per character in one font; when not (a ligature, a
    // fallback font), every new text is laid out in full.
    bool m_glyphPerCharacter = false;
    // Bumped when the glyphs' pictures drawn so far no longer fit: another font, colour or backdrop.
    int m_look = 0;
    // Bumped when the glyphs move: a new shape of the text.
    int m_layout = 0;

    // The glyphs' pictures for the look and device pixel ratio they were drawn for.
    std::map<PictureKey, GlyphPicture> m_pictures;
    int m_picturesLook = -1;
    qreal m_picturesRatio = 0;
    // The clock's picture, whose pixels the shown texture shares, and where it stands in the
    // window's device pixels: it grows to cover every glyph drawn at the same places, so that a
    // new digit's ink does not move the node.
    QImage m_picture;
    QRect m_pictureArea;
    std::tuple<int, int, QPointF> m_pictureFor;
};

} // namespace quillmark
