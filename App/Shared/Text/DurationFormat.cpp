#include "App/Shared/Text/DurationFormat.h"

#include "App/Shared/Text/CountText.h"
#include "FocusKit/Base/Ascii.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

namespace quillmark {

namespace {

// Adding exactly 0.5 would turn 0.49999999999999994 (the largest double below one half) into 1.
constexpr double justBelowHalf = 0.49999999999999994;

/** The magnitude rounded half away from zero; none when it has no 64-bit whole count. */
std::optional<std::int64_t> roundedMagnitude(double seconds)
{
    const double rounded = std::trunc(std::fabs(seconds) + justBelowHalf);
    // 2^63 itself is out of range, so compare with the first double that is not below it.
    if (!std::isfinite(rounded) || rounded >= 9223372036854775808.0)
        return std::nullopt;
    return static_cast<std::int64_t>(rounded);
}

/** Negative, infinite and not-a-number values count as 0. */
std::int64_t roundedNonNegative(double seconds)
{
    return seconds > 0 ? roundedMagnitude(seconds).value_or(0) : 0;
}

/** Whether the text is amounts of ASCII digits, each followed by its unit (h, m or s), one space
    between them: "1h 05m", "42s". */
bool isShownDuration(QStringView text)
{
    for (const QStringView part : text.tokenize(u' ')) {
        if (part.size() < 2 || !QStringView(u"hms").contains(part.back()))
            return false;
        const QStringView amount = part.chopped(1);
        if (!focuskit::Ascii::allDigits(amount))
            return false;
    }
    return !text.isEmpty();
}

QString twoDigits(std::int64_t value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QString formatClock(double seconds)
{
    const std::optional<std::int64_t> magnitude = roundedMagnitude(seconds);
    if (!magnitude)
        return QStringLiteral("0:00");
    const std::int64_t n = *magnitude;
    // Written from the right into a buffer, with no number formatting: the island's clock
    // composes this every second. At most 23 characters: sixteen digits of hours, two pairs,
    // two separators and a sign.
    std::array<char16_t, 24> text{};
    size_t at = text.size();
    const auto put = [&](char16_t c) { text[--at] = c; };
    const auto putTwoDigits = [&](std::int64_t value) {
        put(char16_t(u'0' + value % 10));
        put(char16_t(u'0' + value / 10));
    };
    putTwoDigits(n % 60);
    put(u':');
    std::int64_t lead = n / 60;
    if (n >= 3600) {
        putTwoDigits(lead % 60);
        put(u':');
        lead = n / 3600;
    }
    do {
        put(char16_t(u'0' + lead % 10));
        lead /= 10;
    } while (lead > 0);
    if (seconds < 0)
        put(u'+');
    return QString(reinterpret_cast<const QChar *>(text.data() + at), qsizetype(text.size() - at));
}

QString formatCompactDuration(double seconds)
{
    const std::int64_t s = roundedNonNegative(seconds);
    if (s < 60)
        return QString::number(s) + QLatin1Char('s');
    if (s < 3600)
        return QString::number(s / 60) + QLatin1Char('m');
    return QString::number(s / 3600) + QStringLiteral("h ") + twoDigits(s % 3600 / 60) + QLatin1Char('m');
}

std::int64_t compactDurationStep(double seconds)
{
    const std::int64_t s = roundedNonNegative(seconds);
    return s < 60 ? s : 60 + s / 60;
}

QString formatMinutesSeconds(double seconds)
{
    const std::int64_t s = roundedNonNegative(seconds);
    return QString::number(s / 60) + QStringLiteral("m ") + twoDigits(s % 60) + QLatin1Char('s');
}

QString spokenDuration(const QString &shown)
{
    if (!isShownDuration(shown))
        return shown;
    QStringList words;
    for (const QString &part : shown.split(u' ')) {
        const int amount = part.chopped(1).toInt();
        const QChar unit = part.back();
        words += unit == u'h'   ? countText("DurationFormat", "%n hour", "%n hours", amount)
                 : unit == u'm' ? countText("DurationFormat", "%n minute", "%n minutes", amount)
                                : countText("DurationFormat", "%n second", "%n seconds", amount);
    }
    return words.join(u' ');
}

QString spokenWholeMinutes(double seconds)
{
    if (roundedNonNegative(seconds) < 60)
        return QCoreApplication::translate("DurationFormat", "less than a minute");
    return spokenDuration(formatCompactDuration(seconds));
}

QString spokenFigure(const QString &caption, const QString &shown)
{
    return caption + QStringLiteral(", ") + spokenDuration(shown);
}

} // namespace quillmark
