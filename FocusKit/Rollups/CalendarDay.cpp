#include "FocusKit/Rollups/CalendarDay.h"

#include <QDateTime>

#include <cmath>
#include <limits>

namespace focuskit::CalendarDay {

namespace {

std::optional<double> instantOf(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return std::nullopt;
    return double(dateTime.toMSecsSinceEpoch()) / 1000.0;
}

// The first instant of a date. A date the zone skips whole (Pacific/Apia's 30 December 2011, when
// Samoa crossed the date line) has none: it starts, and ends at once, where the next date starts.
std::optional<double> firstInstant(QDate date, const QTimeZone &zone)
{
    if (const auto start = instantOf(date.startOfDay(zone)))
        return start;
    return instantOf(date.addDays(1).startOfDay(zone));
}

std::optional<qint64> parseNumber(QStringView piece)
{
    QStringView digits = piece.startsWith(u'+') ? piece.mid(1) : piece;
    if (digits.isEmpty())
        return std::nullopt;
    for (QChar c : digits)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    bool ok = false;
    const qint64 value = digits.toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<qint64> milliseconds(double instant)
{
    const double ms = std::floor(instant * 1000.0);
    if (!std::isfinite(ms) || std::fabs(ms) > 9.0e15)
        return std::nullopt;
    return qint64(ms);
}

QString key(QDate date)
{
    if (!date.isValid())
        return QStringLiteral("0000-00-00");
    return QString::asprintf("%04d-%02d-%02d", date.year(), date.month(), date.day());
}

QString key(double instant, const Calendar &calendar)
{
    return key(dateOf(instant, calendar));
}

QDate dateOf(double instant, const Calendar &calendar)
{
    const auto ms = milliseconds(instant);
    if (!ms)
        return {};
    return QDateTime::fromMSecsSinceEpoch(*ms, calendar.timeZone).date();
}

std::optional<QDate> date(const QString &key)
{
    QList<qint64> numbers;
    for (QStringView piece : QStringView(key).split(u'-', Qt::SkipEmptyParts))
        if (auto number = parseNumber(piece))
            numbers.append(*number);
    if (numbers.size() != 3)
        return std::nullopt;
    for (qint64 number : numbers)
        if (number > std::numeric_limits<int>::max())
            return std::nullopt;
    const QDate result{int(numbers[0]), int(numbers[1]), int(numbers[2])};
    if (!result.isValid())
        return std::nullopt;
    return result;
}

std::optional<DayWindow> window(QDate date, const Calendar &calendar)
{
    if (!date.isValid())
        return std::nullopt;
    const auto start = firstInstant(date, calendar.timeZone);
    // One calendar day on, not 86,400 seconds: 23 or 25 hours when the clocks change.
    const auto end = firstInstant(date.addDays(1), calendar.timeZone);
    if (!start || !end)
        return std::nullopt;
    return DayWindow{*start, *end};
}

std::optional<DayWindow> window(const QString &key, const Calendar &calendar)
{
    if (auto day = date(key))
        return window(*day, calendar);
    return std::nullopt;
}

QStringList keys(double first, double last, const Calendar &calendar)
{
    QStringList result;
    if (!std::isfinite(first) || !std::isfinite(last))
        return result;
    // Dates, not day windows: every date from the one containing `first` through the one containing
    // `last` starts no later than `last`, and asking the zone for each day's start cost more than the
    // rest of a score rebuild over two years.
    const QDate lastDay = dateOf(last, calendar);
    if (!lastDay.isValid())
        return result;
    for (QDate day = dateOf(first, calendar); day.isValid() && day <= lastDay; day = day.addDays(1))
        result.append(key(day));
    return result;
}

} // namespace focuskit::CalendarDay
