#include "App/Shared/Theme/Typography.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>

#include <cmath>

namespace quillmark::Typography {

namespace {

QFont makeFont(double pixelSize, QFont::Weight weight, bool tabularDigits)
{
    QFont font = QGuiApplication::font();
    if (tabularDigits)
        font.setFamily(tabularDigitsFamily());
    font.setPixelSize(int(std::ceil(pixelSize)));
    font.setWeight(weight);
    return font;
}

} // namespace

bool hasTabularDigits(const QFont &font)
{
    const QFontMetricsF metrics(font);
    const qreal zero = metrics.horizontalAdvance(QLatin1Char('0'));
    for (char digit = '1'; digit <= '9'; ++digit) {
        if (metrics.horizontalAdvance(QLatin1Char(digit)) != zero)
            return false;
    }
    return true;
}

QString tabularDigitsFamily()
{
    static const QString family = [] {
        const QFont interfaceFont = QGuiApplication::font();
        if (hasTabularDigits(interfaceFont))
            return interfaceFont.family();
        const QStringList installed = QFontDatabase::families();
        for (const QString &candidate : {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")}) {
            if (installed.contains(candidate))
                return candidate;
        }
        return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    }();
    return family;
}

const QFont &largeTitle() { static const QFont font = makeFont(26, QFont::Bold, false); return font; }
const QFont &heroTitle() { static const QFont font = makeFont(24, QFont::DemiBold, false); return font; }
const QFont &windowTitle() { static const QFont font = makeFont(23, QFont::DemiBold, false); return font; }
const QFont &reportTitle() { static const QFont font = makeFont(22, QFont::DemiBold, false); return font; }
const QFont &panelTitle() { static const QFont font = makeFont(20, QFont::DemiBold, false); return font; }
const QFont &title() { static const QFont font = makeFont(17, QFont::Bold, false); return font; }
const QFont &dialogTitle() { static const QFont font = makeFont(15, QFont::DemiBold, false); return font; }
const QFont &headline() { static const QFont font = makeFont(14, QFont::DemiBold, false); return font; }

const QFont &body() { static const QFont font = makeFont(12.5, QFont::Normal, false); return font; }
const QFont &callout() { static const QFont font = makeFont(11.5, QFont::Normal, false); return font; }
const QFont &caption() { static const QFont font = makeFont(10.5, QFont::Normal, false); return font; }
const QFont &footnote() { static const QFont font = makeFont(10, QFont::Normal, false); return font; }
const QFont &eyebrow() { static const QFont font = makeFont(9, QFont::Bold, false); return font; }

const QFont &displayNumber() { static const QFont font = makeFont(34, QFont::Bold, true); return font; }
const QFont &largeNumber() { static const QFont font = makeFont(30, QFont::DemiBold, true); return font; }
const QFont &ringNumber() { static const QFont font = makeFont(23, QFont::DemiBold, true); return font; }
const QFont &figureNumber() { static const QFont font = makeFont(22, QFont::Medium, true); return font; }
const QFont &statNumber() { static const QFont font = makeFont(20, QFont::DemiBold, true); return font; }
const QFont &metricNumber() { static const QFont font = makeFont(13, QFont::DemiBold, true); return font; }
const QFont &coins() { static const QFont font = makeFont(27, QFont::DemiBold, false); return font; }
const QFont &coinsNarrow() { static const QFont font = makeFont(22, QFont::DemiBold, false); return font; }

QFont withWeight(const QFont &font, QFont::Weight weight)
{
    QFont weighted = font;
    weighted.setWeight(weight);
    return weighted;
}

} // namespace quillmark::Typography
