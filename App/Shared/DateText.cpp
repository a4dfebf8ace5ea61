#include "App/Shared/DateText.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>

namespace quillmark::DateText {

namespace {

QString format(double instant, const QTimeZone &zone, const QString &pattern)
{
    // floor, not a cast: an instant before 1970 must not round towards the next second
    const QDateTime moment = QDateTime::fromMSecsSinceEpoch(qint64(std::floor(instant * 1000)), zone);
    return QLocale().toString(moment, pattern);
}

} // namespace

QString weekdayDayMonthTime(double instant, const QTimeZone &zone)
{
    return format(instant, zone, QStringLiteral("ddd d MMM · HH:mm"));
}

QString weekdayDayMonth(double instant, const QTimeZone &zone)
{
    return format(instant, zone, QStringLiteral("dddd d MMMM"));
}

QString hoursMinutes(double instant, const QTimeZone &zone)
{
    return format(instant, zone, QStringLiteral("HH:mm"));
}

QString hoursMinutesSeconds(double instant, const QTimeZone &zone)
{
    return format(instant, zone, QStringLiteral("HH:mm:ss"));
}

} // namespace quillmark::DateText
