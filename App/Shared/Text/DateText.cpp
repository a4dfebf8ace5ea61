#include "App/Shared/Text/DateText.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QMutex>

#include <unicode/udat.h>
#include <unicode/udatpg.h>

#include <array>
#include <cmath>
#include <memory>

namespace quillmark::DateText {

namespace {

QString format(double instant, const QTimeZone &zone, const QString &pattern)
{
    // floor, not a cast: an instant before 1970 must not round towards the next second
    const QDateTime moment = QDateTime::fromMSecsSinceEpoch(qint64(std::floor(instant * 1000)), zone);
    return QLocale().toString(moment, pattern);
}

// The pattern the locale's generator makes for a skeleton; generators are slow to open, so each
// (locale, skeleton) is asked once.
QString patternFor(const QString &skeleton, const QByteArray &localeName)
{
    static QMutex mutex;
    static QHash<QString, QString> patterns;
    const QString key = QString::fromLatin1(localeName) + u'|' + skeleton;
    QMutexLocker locker(&mutex);
    if (const auto found = patterns.constFind(key); found != patterns.cend())
        return *found;

    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UDateTimePatternGenerator, decltype(&udatpg_close)> generator(
        udatpg_open(localeName.constData(), &status), udatpg_close);
    std::array<UChar, 128> pattern{};
    const int32_t length = U_SUCCESS(status)
        ? udatpg_getBestPattern(generator.get(), reinterpret_cast<const UChar *>(skeleton.utf16()),
                                int32_t(skeleton.size()), pattern.data(), int32_t(pattern.size()), &status)
        : 0;
    const QString result = U_SUCCESS(status) && length < int32_t(pattern.size())
        ? QString(reinterpret_cast<const QChar *>(pattern.data()), length)
        : QString();
    patterns.insert(key, result);
    return result;
}

} // namespace

namespace {

// `moment` (ms since 1970) in the zone with that IANA id, by the locale's pattern for the skeleton.
QString formatBySkeleton(UDate moment, const QString &skeleton, const QByteArray &zoneId, const QLocale &locale)
{
    const QByteArray localeName = locale.name().toLatin1();
    const QString pattern = patternFor(skeleton, localeName);
    if (pattern.isEmpty())
        return {};
    UErrorCode status = U_ZERO_ERROR;
    const QString zone = QString::fromLatin1(zoneId);
    const std::unique_ptr<UDateFormat, decltype(&udat_close)> formatter(
        udat_open(UDAT_PATTERN, UDAT_PATTERN, localeName.constData(), reinterpret_cast<const UChar *>(zone.utf16()),
                  int32_t(zone.size()), reinterpret_cast<const UChar *>(pattern.utf16()), int32_t(pattern.size()),
                  &status),
        udat_close);
    if (U_FAILURE(status))
        return {};
    std::array<UChar, 128> text{};
    const int32_t length = udat_format(formatter.get(), moment, text.data(), int32_t(text.size()), nullptr, &status);
    if (U_FAILURE(status) || length >= int32_t(text.size()))
        return {};
    return QString(reinterpret_cast<const QChar *>(text.data()), length);
}

} // namespace

QString dateBySkeleton(QDate date, const QString &skeleton, const QLocale &locale)
{
    if (!date.isValid())
        return {};
    // noon UTC of the date, formatted in UTC: the date itself, whatever the zone
    const UDate noon = double(QDateTime(date, QTime(12, 0), QTimeZone::utc()).toMSecsSinceEpoch());
    return formatBySkeleton(noon, skeleton, QByteArrayLiteral("UTC"), locale);
}

QString instantBySkeleton(double instant, const QString &skeleton, const QTimeZone &zone, const QLocale &locale)
{
    if (!std::isfinite(instant) || !zone.isValid())
        return {};
    // whole milliseconds, floored as the fixed patterns do
    return formatBySkeleton(std::floor(instant * 1000), skeleton, zone.id(), locale);
}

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
