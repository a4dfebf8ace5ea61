#include "App/Shared/Theme/Typography.h"
#include "App/Shared/Theme/SettingsWindowStyle.h"

#include "tests/App/Support/TestApplication.h"
#include "tests/Support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace quillmark;
using testsupport::testGuiApplication;

TEST(TypographyTest, NumberFontsHaveTabularDigits)
{
    testGuiApplication();
    for (const QFont *font : {&Typography::displayNumber(), &Typography::largeNumber(), &Typography::ringNumber(),
                              &Typography::figureNumber(), &Typography::statNumber(), &Typography::metricNumber()}) {
        SCOPED_TRACE(font->toString().toStdString());
        EXPECT_TRUE(Typography::hasTabularDigits(*font));
    }
}

TEST(TypographyTest, SizesAreWholeLogicalPixels)
{
    testGuiApplication();
    struct Case {
        const QFont &font;
        int pixelSize;
        QFont::Weight weight;
    };
    for (const Case &c : {
             Case{Typography::largeTitle(), 26, QFont::Bold},
             Case{Typography::heroTitle(), 24, QFont::DemiBold},
             Case{Typography::windowTitle(), 23, QFont::DemiBold},
             Case{Typography::reportTitle(), 22, QFont::DemiBold},
             Case{Typography::panelTitle(), 20, QFont::DemiBold},
             Case{Typography::title(), 17, QFont::Bold},
             Case{Typography::dialogTitle(), 15, QFont::DemiBold},
             Case{Typography::headline(), 14, QFont::DemiBold},
             Case{Typography::body(), 13, QFont::Normal},
             Case{Typography::callout(), 12, QFont::Normal},
             Case{Typography::caption(), 11, QFont::Normal},
             Case{Typography::footnote(), 10, QFont::Normal},
             Case{Typography::eyebrow(), 9, QFont::Bold},
             Case{Typography::displayNumber(), 34, QFont::Bold},
             Case{Typography::largeNumber(), 30, QFont::DemiBold},
             Case{Typography::ringNumber(), 23, QFont::DemiBold},
             Case{Typography::figureNumber(), 22, QFont::Medium},
             Case{Typography::statNumber(), 20, QFont::DemiBold},
             Case{Typography::metricNumber(), 13, QFont::DemiBold},
             Case{Typography::coins(), 27, QFont::DemiBold},
             Case{Typography::coinsNarrow(), 22, QFont::DemiBold},
         }) {
        SCOPED_TRACE(c.pixelSize);
        EXPECT_EQ(c.font.pixelSize(), c.pixelSize);
        EXPECT_EQ(c.font.weight(), c.weight);
    }
}

TEST(SettingsWindowStyleTest, OnlyOneOpensDark)
{
    EXPECT_EQ(settingsWindowStyleFromRaw(0), SettingsWindowStyle::light);
    EXPECT_EQ(settingsWindowStyleFromRaw(1), SettingsWindowStyle::dark);
    EXPECT_EQ(settingsWindowStyleFromRaw(2), std::nullopt);
    for (int raw : {0, 2, -1})
        EXPECT_EQ(settingsWindowStyleForStoredValue(raw), SettingsWindowStyle::light) << raw;
    EXPECT_EQ(settingsWindowStyleForStoredValue(1), SettingsWindowStyle::dark);
}

TEST(SettingsWindowStyleTest, DarkPaletteHasLightTextOnDarkWindows)
{
    testGuiApplication();
    const QPalette dark = settingsWindowPalette(SettingsWindowStyle::dark);
    const QPalette light = settingsWindowPalette(SettingsWindowStyle::light);
    EXPECT_LT(dark.color(QPalette::Window).lightness(), 64);
    EXPECT_GT(dark.color(QPalette::WindowText).lightness(), 192);
    EXPECT_GT(light.color(QPalette::Window).lightness(), 192);
    EXPECT_LT(light.color(QPalette::WindowText).lightness(), 64);
}
