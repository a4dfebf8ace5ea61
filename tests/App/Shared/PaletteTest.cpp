#include "App/Shared/Theme/Palette.h"

#include "App/Shared/Theme/SettingsWindowStyle.h"
#include "tests/Support/QtPrinters.h"

#include <QPalette>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>

using namespace quillmark;

TEST(PaletteTest, ColorFromHexReadsSixDigitsOrFallsBackToGreen)
{
    struct Case {
        const char *text;
        QColor expected;
    };
    const QColor green(76, 214, 118);
    for (const Case &c : {
             Case{"#4CD676", green},
             Case{"4CD676", green},
             Case{"#4cd676", green},
             Case{"#000000", QColor(0, 0, 0)},
             Case{"#FFFFFF", QColor(255, 255, 255)},
             Case{"#3B9EF5", QColor(59, 158, 245)},
             Case{"#+1A2B3", QColor(1, 162, 179)}, // integer parsing takes one "+"
             Case{"#-00000", QColor(0, 0, 0)},     // and a "-" before a zero value
             Case{"#-00001", green},
             Case{"", green},
             Case{"#", green},
             Case{"#12345", green},
             Case{"#1234567", green},
             Case{"##123456", green},
             Case{"#12345G", green},
             Case{"#123 56", green},
             Case{"#+-1234", green},
             Case{"# 12345", green}, // no blanks, although toULongLong would skip them
         }) {
        SCOPED_TRACE(c.text);
        const QColor color = colorFromHex(QString::fromUtf8(c.text));
        EXPECT_EQ(color, c.expected);
        EXPECT_EQ(color.alpha(), 255);
    }
    // Six user-perceived characters, not six UTF-16 units: "e" with a combining accent is one.
    EXPECT_EQ(colorFromHex(QStringLiteral("#12345e\u0301")), Palette::green);
}

TEST(PaletteTest, CategoryColorIgnoresCaseButNotBlanks)
{
    struct Case {
        const char *name;
        QColor expected;
    };
    const QColor slate(71, 85, 105);
    for (const Case &c : {
             Case{"dev", QColor(59, 158, 245)},
             Case{"DeV", QColor(59, 158, 245)},
             Case{"design", QColor(168, 85, 247)},
             Case{"writing", QColor(20, 184, 166)},
             Case{"Communication", QColor(245, 158, 11)},
             Case{"browsing", QColor(148, 163, 184)},
             Case{"media", QColor(236, 72, 153)},
             Case{"system", QColor(91, 98, 114)},
             Case{" dev", slate},
             Case{"development", slate},
             Case{"other", slate},
             Case{"", slate},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(categoryColor(QString::fromUtf8(c.name)), c.expected);
    }
}

TEST(PaletteTest, InkIsDarkOnFocusedAndWhiteElsewhere)
{
    EXPECT_EQ(inkColor(focuskit::RunKind::focused), QColor(11, 31, 18));
    EXPECT_EQ(inkColor(focuskit::RunKind::drift), QColor(Qt::white));
    EXPECT_EQ(inkColor(focuskit::RunKind::idle), QColor(Qt::white));
}

TEST(PaletteTest, GoalColoursAreTheCategoryColoursTheyShare)
{
    EXPECT_EQ(colorFromHex(QString::fromUtf8(goalPalette[0])), Palette::green);
    EXPECT_EQ(colorFromHex(QString::fromUtf8(goalPalette[1])), categoryColor(QStringLiteral("dev")));
    EXPECT_EQ(colorFromHex(QString::fromUtf8(goalPalette[5])), categoryColor(QStringLiteral("media")));
    EXPECT_EQ(Palette::idle, Palette::textTertiary);
}

TEST(PaletteTest, EveryGoalColourHasItsOwnSpokenName)
{
    QSet<QString> names;
    for (const char *hex : goalPalette) {
        const QString name = goalColorName(QString::fromLatin1(hex).toLower());
        EXPECT_FALSE(name.contains(QLatin1Char('#'))) << hex;
        names.insert(name);
    }
    EXPECT_EQ(names.size(), qsizetype(goalPalette.size()));
    EXPECT_EQ(goalColorName(QStringLiteral("#4CD676")), QStringLiteral("Green"));
    EXPECT_EQ(goalColorName(QStringLiteral("#123456")), QStringLiteral("#123456"));
}

TEST(PaletteTest, ErrorTextReadsOnLightAndDarkWindows)
{
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 0.01);
    EXPECT_NEAR(contrastRatio(Qt::white, Qt::white), 1.0, 0.01);
    // the light window of the goals and settings windows, white, and the dark ones
    for (const QColor background : {QColor(239, 239, 239), QColor(Qt::white), Palette::background, Palette::surface,
                                    Palette::islandFill}) {
        SCOPED_TRACE(background.name().toStdString());
        EXPECT_GE(contrastRatio(errorTextOn(background), background), 4.5);
    }
    EXPECT_EQ(errorTextOn(Palette::background), Palette::driftText);
}

// A switch's track, on and off, stands out from a light or dark window at the 3:1 that non-text
// contrast asks for, and its white knob from the track.
TEST(PaletteTest, SwitchTracksStandOutOnLightAndDarkWindows)
{
    for (const QColor background : {QColor(Qt::white), QColor(239, 239, 239), QColor(43, 43, 43), Palette::background}) {
        SCOPED_TRACE(background.name().toStdString());
        for (const QColor track : {Palette::greenDeep, switchOffColor(background)}) {
            EXPECT_GE(contrastRatio(track, background), 3.0) << track.name().toStdString();
            EXPECT_GE(contrastRatio(track, Qt::white), 2.5) << track.name().toStdString();
        }
    }
}

// One focus look serves every window: on each background a control can sit on, the ring or one
// of its halo lines stands out at the 3:1 that non-text contrast asks for.
TEST(PaletteTest, FocusRingStandsOutOnDarkLightAndGreen)
{
    const QColor lightWindow = settingsWindowPalette(SettingsWindowStyle::light).color(QPalette::Window);
    for (const QColor &background : {Palette::background, Palette::islandFill, Palette::surface, Palette::stroke,
                                     lightWindow, QColor(Qt::white), Palette::green, Palette::greenDeep}) {
        SCOPED_TRACE(background.name().toStdString());
        EXPECT_GE(std::max(contrastRatio(Palette::focusRing, background), contrastRatio(Palette::focusHalo, background)),
                  3.0);
    }
}
