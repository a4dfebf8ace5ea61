#include "App/Shared/Theme/Palette.h"

#include <QCoreApplication>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace quillmark {

namespace {

/** User-perceived characters, as the length rule of the hex text counts them. */
qsizetype graphemeCount(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

} // namespace

QString goalColorName(const QString &hex)
{
    // in goalPalette's order
    static const std::array<const char *, goalPalette.size()> names{
        QT_TRANSLATE_NOOP("Palette", "Green"), QT_TRANSLATE_NOOP("Palette", "Blue"),
        QT_TRANSLATE_NOOP("Palette", "Purple"), QT_TRANSLATE_NOOP("Palette", "Amber"),
        QT_TRANSLATE_NOOP("Palette", "Red"), QT_TRANSLATE_NOOP("Palette", "Pink"),
        QT_TRANSLATE_NOOP("Palette", "Teal"), QT_TRANSLATE_NOOP("Palette", "Slate"),
    };
    for (std::size_t i = 0; i < goalPalette.size(); ++i) {
        if (hex.compare(QLatin1String(goalPalette[i]), Qt::CaseInsensitive) == 0)
            return QCoreApplication::translate("Palette", names[i]);
    }
    return hex;
}

QColor colorFromHex(const QString &text)
{
    const QString digits = text.startsWith(QLatin1Char('#')) ? text.mid(1) : text;
    if (graphemeCount(digits) != 6)
        return Palette::green;

    // Integer parsing accepts one sign; "-" only when the value is zero. QString::toULongLong would
    // also skip blanks around the digits, which the stored text must not have.
    QString unsignedDigits = digits;
    bool negative = false;
    if (digits.startsWith(QLatin1Char('+')) || digits.startsWith(QLatin1Char('-'))) {
        negative = digits.startsWith(QLatin1Char('-'));
        unsignedDigits = digits.mid(1);
    }
    if (unsignedDigits.isEmpty())
        return Palette::green;
    for (QChar c : unsignedDigits) {
        const char16_t u = c.unicode();
        const bool hex = (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
        if (!hex)
            return Palette::green;
    }
    bool ok = false;
    const qulonglong value = unsignedDigits.toULongLong(&ok, 16);
    if (!ok || (negative && value != 0))
        return Palette::green;
    return QColor(int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF));
}

QColor categoryColor(const QString &name)
{
    struct Entry {
        QLatin1StringView name;
        QColor color;
    };
    static constexpr std::array entries{
        Entry{QLatin1StringView("dev"), QColor(59, 158, 245)},
        Entry{QLatin1StringView("design"), QColor(168, 85, 247)},
        Entry{QLatin1StringView("writing"), QColor(20, 184, 166)},
        Entry{QLatin1StringView("communication"), QColor(245, 158, 11)},
        Entry{QLatin1StringView("browsing"), QColor(148, 163, 184)},
        Entry{QLatin1StringView("media"), QColor(236, 72, 153)},
        Entry{QLatin1StringView("system"), QColor(91, 98, 114)},
    };
    const QString lowered = name.toLower();
    for (const Entry &entry : entries) {
        if (lowered == entry.name)
            return entry.color;
    }
    return QColor(71, 85, 105); // #475569
}

QColor runKindColor(focuskit::RunKind kind)
{
    switch (kind) {
    case focuskit::RunKind::focused:
        return Palette::focused;
    case focuskit::RunKind::drift:
        return Palette::drift;
    case focuskit::RunKind::idle:
        break;
    }
    return Palette::idle;
}

QColor inkColor(focuskit::RunKind kind)
{
    return kind == focuskit::RunKind::focused ? Palette::greenInk : QColor(255, 255, 255);
}

namespace {
double relativeLuminance(const QColor &color)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}
} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double first = relativeLuminance(a);
    const double second = relativeLuminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

namespace {
/** Of the two, the one that stands out more from `background`. */
QColor clearerOn(const QColor &background, const QColor &first, const QColor &second)
{
    return contrastRatio(first, background) >= contrastRatio(second, background) ? first : second;
}
} // namespace

QColor errorTextOn(const QColor &background)
{
    return clearerOn(background, Palette::driftText, Palette::errorTextOnLight);
}

QColor switchOffColor(const QColor &background)
{
    return clearerOn(background, QColor(107, 114, 128), Palette::textSecondary); // #6B7280 or #9CA3AF
}

} // namespace quillmark
