#include "App/Planner/PlannerDuration.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cmath>
#include <limits>
#include <optional>

namespace quillmark::PlannerDuration {

namespace {
// One optional sign, then at least one ASCII digit; the position of the first digit, else none.
std::optional<qsizetype> digitsStart(QStringView text)
{
    const qsizetype start = !text.isEmpty() && (text.front() == u'+' || text.front() == u'-') ? 1 : 0;
    if (start == text.size())
        return std::nullopt;
    for (qsizetype at = start; at < text.size(); ++at)
        if (text[at] < u'0' || text[at] > u'9')
            return std::nullopt;
    return start;
}
} // namespace

qint64 parseCustomMinutes(const QString &untrimmed)
{
    const QString text = untrimmed.trimmed();
    const std::optional<qsizetype> start = digitsStart(text);
    if (!start)
        return 0;
    const bool negative = text.front() == u'-';
    // Accumulate as a negative number so that the 64-bit minimum still fits.
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    qint64 value = 0;
    for (qsizetype at = *start; at < text.size(); ++at) {
        const int digit = text[at].unicode() - u'0';
        if (value < (lowest + digit) / 10)
            return 0;
        value = value * 10 - digit;
    }
    if (negative)
        return value;
    if (value == lowest)
        return 0;
    return -value;
}

bool isValid(qint64 minutes)
{
    return minutes >= minimumMinutes && minutes <= maximumMinutes;
}

QString customError(const QString &text)
{
    if (isValid(parseCustomMinutes(text)))
        return {};
    return digitsStart(text.trimmed()) ? rangeMessage() : wholeMinutesMessage();
}

QString withoutSeconds(const QString &format)
{
    QString kept;
    qsizetype stretchStart = 0;
    for (qsizetype at = 0; at <= format.size(); ++at) {
        const bool field = at < format.size() && QStringView(u"Hhm").contains(format[at]);
        if (!field && at < format.size())
            continue;
        const QStringView stretch = QStringView(format).sliced(stretchStart, at - stretchStart);
        kept += stretch.sliced(stretch.lastIndexOf(u's') + 1);
        if (field)
            kept += format[at];
        stretchStart = at + 1;
    }
    return kept;
}

QString endsAtText(double now, qint64 minutes, const QLocale &locale)
{
    const double end = now + double(minutes) * 60;
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(qint64(std::floor(end * 1000)));
    // Hours and minutes only: some locales' short format (C, for one) carries seconds too.
    const QString format = withoutSeconds(locale.timeFormat(QLocale::ShortFormat));
    return QCoreApplication::translate("PlannerDuration", "Ends at %1").arg(locale.toString(at.time(), format));
}

} // namespace quillmark::PlannerDuration
