#include "App/Planner/PlannerDuration.h"

#include <QDateTime>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace quillmark::PlannerDuration {

qint64 parseCustomMinutes(const QString &text)
{
    qsizetype at = 0;
    bool negative = false;
    if (!text.isEmpty() && (text.front() == QLatin1Char('+') || text.front() == QLatin1Char('-'))) {
        negative = text.front() == QLatin1Char('-');
        at = 1;
    }
    if (at == text.size())
        return 0;
    // Accumulate as a negative number so that the 64-bit minimum still fits.
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    qint64 value = 0;
    for (; at < text.size(); ++at) {
        const char16_t unit = text.at(at).unicode();
        if (unit < u'0' || unit > u'9')
            return 0;
        const int digit = unit - u'0';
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

QString endsAtText(double now, qint64 minutes, const QLocale &locale)
{
    const double end = now + double(minutes) * 60;
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(qint64(std::floor(end * 1000)));
    // Hours and minutes only: some locales' short format (C, for one) carries seconds too.
    static const QRegularExpression seconds(QStringLiteral("[^Hhm]*s+"));
    QString format = locale.timeFormat(QLocale::ShortFormat);
    format.remove(seconds);
    return QStringLiteral("Ends at ") + locale.toString(at.time(), format);
}

} // namespace quillmark::PlannerDuration
