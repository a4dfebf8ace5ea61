#include "App/Platform/NotchGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace quillmark;
using NotchGeometry::ScreenReading;

namespace {

ScreenReading notched(double inset, std::optional<double> left, std::optional<double> right)
{
    return {.frame = {0, 0, 1512, 982}, .availableGeometry = {0, 37, 1512, 945}, .topInset = inset,
            .auxiliaryTopLeftWidth = left, .auxiliaryTopRightWidth = right};
}

} // namespace

TEST(NotchGeometryTest, NotchedScreenMeasuresWhatTheAuxiliaryAreasLeave)
{
    struct Case { const char *name; ScreenReading reading; std::optional<double> width; };
    for (const Case &c : {Case{"areas", notched(32, 580, 600), 332.0},
                          Case{"areas fill the frame", notched(32, 900, 612), std::nullopt},
                          Case{"areas wider than the frame", notched(32, 1000, 1000), std::nullopt},
                          Case{"no areas", notched(32, std::nullopt, std::nullopt), 1512.0}}) {
        SCOPED_TRACE(c.name);
        const auto metrics = NotchGeometry::metrics(c.reading);
        EXPECT_EQ(metrics.notchWidth, c.width);
        EXPECT_EQ(metrics.notchHeight, 32);
        EXPECT_EQ(metrics.screenFrame, c.reading.frame);
    }
}

TEST(NotchGeometryTest, ScreenWithoutNotchTakesThePanelStripAtLeastTheThickness)
{
    struct Case { const char *name; double inset; QRectF available; double thickness; double height; };
    for (const Case &c : {Case{"panel thicker", 0, {0, 24, 1920, 1056}, 22, 24},
                          Case{"panel hidden", 0, {0, 0, 1920, 1080}, 22, 22},
                          Case{"default thickness", 0, {0, 0, 1920, 1080}, 24, 24},
                          Case{"NaN inset", std::nan(""), {0, 30, 1920, 1050}, 24, 30}}) {
        SCOPED_TRACE(c.name);
        ScreenReading reading;
        reading.frame = {0, 0, 1920, 1080};
        reading.availableGeometry = c.available;
        reading.topInset = c.inset;
        reading.statusBarThickness = c.thickness;
        const auto metrics = NotchGeometry::metrics(reading);
        EXPECT_FALSE(metrics.notchWidth);
        EXPECT_EQ(metrics.notchHeight, c.height);
        EXPECT_EQ(metrics.availableArea, c.available);
    }
}

TEST(NotchGeometryTest, UnknownAvailableAreaIsTheWholeFrame)
{
    ScreenReading reading;
    reading.frame = {0, 0, 853, 533};
    EXPECT_EQ(NotchGeometry::metrics(reading).availableArea, reading.frame);
}

TEST(NotchGeometryTest, SecondScreenKeepsItsGlobalOffset)
{
    ScreenReading reading;
    reading.frame = {1920, 0, 2560, 1440};
    reading.availableGeometry = {1920, 28, 2560, 1412};
    const auto metrics = NotchGeometry::metrics(reading);
    EXPECT_EQ(metrics.notchHeight, 28);
    EXPECT_EQ(metrics.screenFrame, QRectF(1920, 0, 2560, 1440));
}
