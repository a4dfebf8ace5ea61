#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QQuickItem>
#include <QRawFont>
#include <QString>

#include <vector>

namespace quillmark {

/**
 * The collapsed island's clock: one line of text drawn as a Text in the same font would draw it,
 * made for a text that changes every second while its shape stays. The glyphs' places are laid
 * out once per shape (a digit stands for any digit: the clock's digits are tabular), each glyph is
 * drawn once into a small picture, and a new text only swaps the pictures of the characters that
 * changed: nothing is shaped again, and the frame repaints only the changed digits' rectangles.
 * Its implicit size is the one a Text gives the same text.
 */
class IslandClockItem : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(IslandClock)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged FINAL)

public:
    explicit IslandClockItem(QQuickItem *parent = nullptr);

    [[nodiscard]] QString text() const { return m_text; }
    void setText(const QString &text);
    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor &color);
    [[nodiscard]] QFont font() const { return m_font; }
    void setFont(const QFont &font);

Q_SIGNALS:
    void textChanged();
    void colorChanged();
    void fontChanged();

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

    /** Lays the text out again when its shape changed, else only looks its glyphs up. */
    void placeGlyphs(bool shapeChanged);

    QString m_text;
    QColor m_color = Qt::black;
    QFont m_font;
    std::vector<QRawFont> m_fonts;
    std::vector<Glyph> m_glyphs;
    // Whether the last layout gave one glyph per character in one font; when not (a ligature, a
    // fallback font), every new text is laid out in full.
    bool m_glyphPerCharacter = false;
    // Bumped when the pictures drawn so far no longer fit: another font or colour.
    int m_look = 0;
};

} // namespace quillmark
