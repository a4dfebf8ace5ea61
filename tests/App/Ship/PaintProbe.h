#pragma once

#include "tests/App/Island/PaintedImage.h"
#include "tests/App/Support/GuiApplicationEnvironment.h"

#include <QColor>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace quillmark::test {

/** `top` at `opacity` composited over opaque `base`, as the painter blends it. */
inline QColor over(const QColor &base, const QColor &top, double opacity)
{
    auto mix = [&](int b, int t) { return int(std::lround(b * (1 - opacity) + t * opacity)); };
    return QColor(mix(base.red(), top.red()), mix(base.green(), top.green()), mix(base.blue(), top.blue()));
}

/** Compares channels with a tolerance of 2 for blending's rounding. */
inline ::testing::AssertionResult colourNear(const QColor &actual, const QColor &expected)
{
    const bool near = std::abs(actual.red() - expected.red()) <= 2 && std::abs(actual.green() - expected.green()) <= 2
        && std::abs(actual.blue() - expected.blue()) <= 2 && std::abs(actual.alpha() - expected.alpha()) <= 2;
    if (near)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "actual " << actual.name(QColor::HexArgb).toStdString() << ", expected "
                                         << expected.name(QColor::HexArgb).toStdString();
}

} // namespace quillmark::test
