#pragma once

#include "App/Shared/Theme/Palette.h"
#include "App/Shared/Theme/Typography.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace quillmark {

/** The palette, the type scale, the goal colours and the shared layout measures for QML, by the
    names C++ uses (`Theme.textSecondary`, `Theme.headline`, `Theme.cardPadding`). Stateless. */
class Theme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QColor green MEMBER m_green CONSTANT FINAL)
    Q_PROPERTY(QColor greenDeep MEMBER m_greenDeep CONSTANT FINAL)
    Q_PROPERTY(QColor accent MEMBER m_accent CONSTANT FINAL)
    Q_PROPERTY(QColor onAccent MEMBER m_onAccent CONSTANT FINAL)
    Q_PROPERTY(QColor greenInk MEMBER m_greenInk CONSTANT FINAL)
    Q_PROPERTY(QColor focused MEMBER m_focused CONSTANT FINAL)
    Q_PROPERTY(QColor drift MEMBER m_drift CONSTANT FINAL)
    Q_PROPERTY(QColor driftText MEMBER m_driftText CONSTANT FINAL)
    Q_PROPERTY(QColor idle MEMBER m_idle CONSTANT FINAL)
    Q_PROPERTY(QColor overtime MEMBER m_overtime CONSTANT FINAL)
    Q_PROPERTY(QColor islandFill MEMBER m_islandFill CONSTANT FINAL)
    Q_PROPERTY(QColor background MEMBER m_background CONSTANT FINAL)
    Q_PROPERTY(QColor surface MEMBER m_surface CONSTANT FINAL)
    Q_PROPERTY(QColor stroke MEMBER m_stroke CONSTANT FINAL)
    Q_PROPERTY(QColor textPrimary MEMBER m_textPrimary CONSTANT FINAL)
    Q_PROPERTY(QColor textSecondary MEMBER m_textSecondary CONSTANT FINAL)
    Q_PROPERTY(QColor textTertiary MEMBER m_textTertiary CONSTANT FINAL)
    Q_PROPERTY(QColor wallTodayTop MEMBER m_wallTodayTop CONSTANT FINAL)
    Q_PROPERTY(QColor wallTodayLeft MEMBER m_wallTodayLeft CONSTANT FINAL)
    Q_PROPERTY(QColor wallTodayRight MEMBER m_wallTodayRight CONSTANT FINAL)
    Q_PROPERTY(QColor wallEarlierTop MEMBER m_wallEarlierTop CONSTANT FINAL)
    Q_PROPERTY(QColor wallEarlierLeft MEMBER m_wallEarlierLeft CONSTANT FINAL)
    Q_PROPERTY(QColor wallEarlierRight MEMBER m_wallEarlierRight CONSTANT FINAL)
    Q_PROPERTY(QColor cargoGold MEMBER m_cargoGold CONSTANT FINAL)
    Q_PROPERTY(QColor cargoGround MEMBER m_cargoGround CONSTANT FINAL)
    Q_PROPERTY(QColor focusRing MEMBER m_focusRing CONSTANT FINAL)
    Q_PROPERTY(QColor focusHalo MEMBER m_focusHalo CONSTANT FINAL)
    Q_PROPERTY(qreal focusRingWidth MEMBER m_focusRingWidth CONSTANT FINAL)
    Q_PROPERTY(qreal focusHaloWidth MEMBER m_focusHaloWidth CONSTANT FINAL)
    // How far a ring drawn around a control whose text reaches its edge (a link, a disclosure
    // header) stands out of it: the ring's width and a pixel's gap, so it never touches the text.
    Q_PROPERTY(qreal focusRingOutset MEMBER m_focusRingOutset CONSTANT FINAL)

    Q_PROPERTY(qreal pageMargin MEMBER m_pageMargin CONSTANT FINAL)
    Q_PROPERTY(qreal cardRadius MEMBER m_cardRadius CONSTANT FINAL)
    Q_PROPERTY(qreal cardPadding MEMBER m_cardPadding CONSTANT FINAL)
    Q_PROPERTY(qreal cardGap MEMBER m_cardGap CONSTANT FINAL)
    Q_PROPERTY(qreal blockSpacing MEMBER m_blockSpacing CONSTANT FINAL)
    Q_PROPERTY(qreal panelPadding MEMBER m_panelPadding CONSTANT FINAL)
    Q_PROPERTY(qreal narrowPageMargin MEMBER m_narrowPageMargin CONSTANT FINAL)
    Q_PROPERTY(qreal dialogMargin MEMBER m_dialogMargin CONSTANT FINAL)
    Q_PROPERTY(qreal buttonSpacing MEMBER m_buttonSpacing CONSTANT FINAL)
    Q_PROPERTY(qreal groupRadius MEMBER m_groupRadius CONSTANT FINAL)
    Q_PROPERTY(qreal groupPadding MEMBER m_groupPadding CONSTANT FINAL)
    Q_PROPERTY(qreal controlRadius MEMBER m_controlRadius CONSTANT FINAL)
    Q_PROPERTY(qreal largeControlRadius MEMBER m_largeControlRadius CONSTANT FINAL)
    Q_PROPERTY(qreal controlSpacing MEMBER m_controlSpacing CONSTANT FINAL)
    Q_PROPERTY(qreal subtitleSpacing MEMBER m_subtitleSpacing CONSTANT FINAL)
    Q_PROPERTY(qreal legendSpacing MEMBER m_legendSpacing CONSTANT FINAL)
    Q_PROPERTY(qreal dialogRadius MEMBER m_dialogRadius CONSTANT FINAL)

    Q_PROPERTY(QFont largeTitle READ largeTitle CONSTANT FINAL)
    Q_PROPERTY(QFont heroTitle READ heroTitle CONSTANT FINAL)
    Q_PROPERTY(QFont windowTitle READ windowTitle CONSTANT FINAL)
    Q_PROPERTY(QFont reportTitle READ reportTitle CONSTANT FINAL)
    Q_PROPERTY(QFont panelTitle READ panelTitle CONSTANT FINAL)
    Q_PROPERTY(QFont title READ title CONSTANT FINAL)
    Q_PROPERTY(QFont dialogTitle READ dialogTitle CONSTANT FINAL)
    Q_PROPERTY(QFont headline READ headline CONSTANT FINAL)
    Q_PROPERTY(QFont body READ body CONSTANT FINAL)
    Q_PROPERTY(QFont callout READ callout CONSTANT FINAL)
    Q_PROPERTY(QFont caption READ caption CONSTANT FINAL)
    Q_PROPERTY(QFont footnote READ footnote CONSTANT FINAL)
    Q_PROPERTY(QFont eyebrow READ eyebrow CONSTANT FINAL)
    Q_PROPERTY(QFont displayNumber READ displayNumber CONSTANT FINAL)
    Q_PROPERTY(QFont largeNumber READ largeNumber CONSTANT FINAL)
    Q_PROPERTY(QFont ringNumber READ ringNumber CONSTANT FINAL)
    Q_PROPERTY(QFont figureNumber READ figureNumber CONSTANT FINAL)
    Q_PROPERTY(QFont statNumber READ statNumber CONSTANT FINAL)
    Q_PROPERTY(QFont metricNumber READ metricNumber CONSTANT FINAL)
    Q_PROPERTY(QFont coins READ coins CONSTANT FINAL)
    Q_PROPERTY(QFont coinsNarrow READ coinsNarrow CONSTANT FINAL)

    Q_PROPERTY(QStringList goalPalette READ goalPaletteTexts CONSTANT FINAL)

public:
    explicit Theme(QObject *parent = nullptr);

    [[nodiscard]] QFont largeTitle() const { return Typography::largeTitle(); }
    [[nodiscard]] QFont heroTitle() const { return Typography::heroTitle(); }
    [[nodiscard]] QFont windowTitle() const { return Typography::windowTitle(); }
    [[nodiscard]] QFont reportTitle() const { return Typography::reportTitle(); }
    [[nodiscard]] QFont panelTitle() const { return Typography::panelTitle(); }
    [[nodiscard]] QFont title() const { return Typography::title(); }
    [[nodiscard]] QFont dialogTitle() const { return Typography::dialogTitle(); }
    [[nodiscard]] QFont headline() const { return Typography::headline(); }
    [[nodiscard]] QFont body() const { return Typography::body(); }
    [[nodiscard]] QFont callout() const { return Typography::callout(); }
    [[nodiscard]] QFont caption() const { return Typography::caption(); }
    [[nodiscard]] QFont footnote() const { return Typography::footnote(); }
    [[nodiscard]] QFont eyebrow() const { return Typography::eyebrow(); }
    [[nodiscard]] QFont displayNumber() const { return Typography::displayNumber(); }
    [[nodiscard]] QFont largeNumber() const { return Typography::largeNumber(); }
    [[nodiscard]] QFont ringNumber() const { return Typography::ringNumber(); }
    [[nodiscard]] QFont figureNumber() const { return Typography::figureNumber(); }
    [[nodiscard]] QFont statNumber() const { return Typography::statNumber(); }
    [[nodiscard]] QFont metricNumber() const { return Typography::metricNumber(); }
    [[nodiscard]] QFont coins() const { return Typography::coins(); }
    [[nodiscard]] QFont coinsNarrow() const { return Typography::coinsNarrow(); }
    /** `Theme.semibold(Theme.caption)`: the font at bold, semibold or medium weight. */
    Q_INVOKABLE [[nodiscard]] QFont bold(const QFont &font) const { return Typography::withWeight(font, QFont::Bold); }
    Q_INVOKABLE [[nodiscard]] QFont semibold(const QFont &font) const
    {
        return Typography::withWeight(font, QFont::DemiBold);
    }
    Q_INVOKABLE [[nodiscard]] QFont medium(const QFont &font) const { return Typography::withWeight(font, QFont::Medium); }
    [[nodiscard]] static QStringList goalPaletteTexts();

    /** A goal's stored colour text as a colour (colorFromHex). */
    Q_INVOKABLE [[nodiscard]] QColor goalColor(const QString &hex) const { return colorFromHex(hex); }
    /** The colour of an error line on that background (errorTextOn). */
    Q_INVOKABLE [[nodiscard]] QColor errorTextOn(const QColor &background) const { return quillmark::errorTextOn(background); }
    /** A switch's track while off on that window colour (switchOffColor). */
    Q_INVOKABLE [[nodiscard]] QColor switchOffColor(const QColor &background) const { return quillmark::switchOffColor(background); }
    /** A category's colour by its name (categoryColor). */
    Q_INVOKABLE [[nodiscard]] QColor colorOfCategory(const QString &name) const { return categoryColor(name); }

private:
    const QColor m_green = Palette::green;
    const QColor m_greenDeep = Palette::greenDeep;
    const QColor m_accent = Palette::accent;
    const QColor m_onAccent = Palette::onAccent;
    const QColor m_greenInk = Palette::greenInk;
    const QColor m_focused = Palette::focused;
    const QColor m_drift = Palette::drift;
    const QColor m_driftText = Palette::driftText;
    const QColor m_idle = Palette::idle;
    const QColor m_overtime = Palette::overtime;
    const QColor m_islandFill = Palette::islandFill;
    const QColor m_background = Palette::background;
    const QColor m_surface = Palette::surface;
    const QColor m_stroke = Palette::stroke;
    const QColor m_textPrimary = Palette::textPrimary;
    const QColor m_textSecondary = Palette::textSecondary;
    const QColor m_textTertiary = Palette::textTertiary;
    const QColor m_wallTodayTop = Palette::wallTodayTop;
    const QColor m_wallTodayLeft = Palette::wallTodayLeft;
    const QColor m_wallTodayRight = Palette::wallTodayRight;
    const QColor m_wallEarlierTop = Palette::wallEarlierTop;
    const QColor m_wallEarlierLeft = Palette::wallEarlierLeft;
    const QColor m_wallEarlierRight = Palette::wallEarlierRight;
    const QColor m_cargoGold = Palette::cargoGold;
    const QColor m_cargoGround = Palette::cargoGround;
    const QColor m_focusRing = Palette::focusRing;
    const QColor m_focusHalo = Palette::focusHalo;
    const qreal m_focusRingWidth = 2;
    const qreal m_focusHaloWidth = 1;
    const qreal m_focusRingOutset = 2 * m_focusHaloWidth + m_focusRingWidth + 1;

    // Layout, in logical pixels.
    const qreal m_pageMargin = 28;        // a window's content from its edges
    const qreal m_cardRadius = 14;        // the rounded panels of dashboards and onboarding
    const qreal m_cardPadding = 20;       // inside a dashboard card
    const qreal m_cardGap = 20;           // between cards stacked on a page
    const qreal m_blockSpacing = 16;      // between the blocks of a card or step, and cards side by side
    const qreal m_panelPadding = 14;      // inside the compact dashboard's panels and a settings group's rows
    const qreal m_narrowPageMargin = 24;  // the narrower windows' content from their edges (the report)
    const qreal m_dialogMargin = 16;      // the goals window's and dialogs' content and button bars from the sides
    const qreal m_buttonSpacing = 8;      // between the buttons of a dialog's button row
    const qreal m_groupRadius = 12;       // a settings group, a report card, and the cards and buttons that fill one
    const qreal m_groupPadding = 16;      // inside a report card
    const qreal m_controlRadius = 6;      // the corners of a small button, a field or a menu
    const qreal m_largeControlRadius = 9; // the full-size buttons, fields and rows (the planner's), and list boxes
    const qreal m_controlSpacing = 8;     // between a section's heading and its controls, and between controls
    const qreal m_subtitleSpacing = 2;    // between a title and the line under it (a row's detail, a card's subtitle)
    const qreal m_legendSpacing = 16;     // between the keys of a chart's legend
    const qreal m_dialogRadius = 12;      // the corners of a dialog over a window
};

} // namespace quillmark
