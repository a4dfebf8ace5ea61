#include "App/Shared/Text/DateText.h"

#include "App/Shared/Text/DatePatterns.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QMutex>

#include <unicode/udat.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>

namespace quillmark::DatePatterns {
// Written at build time by quillmark-date-patterns, sorted by localeAndSkeleton.
extern const Tabulated tabulatedFormats[];
extern const int tabulatedFormatCount;
} // namespace quillmark::DatePatterns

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

    const QString result = DatePatterns::icuPattern(localeName, skeleton);
    patterns.insert(key, result);
    return result;
}

} // namespace

namespace {

// The QLocale format that renders the skeleton in the locale of that name as ICU does, if tabulated.
std::optional<QString> tabulatedFormat(const QString &localeName, const QString &skeleton)
{
    const QString key = localeName + u'|' + skeleton;
    const DatePatterns::Tabulated *begin = DatePatterns::tabulatedFormats;
    const DatePatterns::Tabulated *end = begin + DatePatterns::tabulatedFormatCount;
    const auto found = std::lower_bound(begin, end, key, [](const DatePatterns::Tabulated &row, const QString &k) {
        return QStringView(row.localeAndSkeleton) < QStringView(k);
    });
    if (found == end || QStringView(found->localeAndSkeleton) != QStringView(key))
        return std::nullopt;
    return QString::fromUtf16(found->format);
}

// `moment` (ms since 1970) in `zone`, by the locale's pattern for the skeleton:
// through QLocale where the build found it reads the same, so ICU's formatting data stay unread.
QString formatBySkeleton(UDate moment, const QString &skeleton, const QTimeZone &zone, const QLocale &locale)
{
    if (const std::optional<QString> format = tabulatedFormat(locale.name(), skeleton))
        // the locale of that name, as tabulated: its names, not those of the system's settings
        return QLocale(locale.name()).toString(QDateTime::fromMSecsSinceEpoch(qint64(moment), zone), *format);
    const QByteArray localeName = locale.name().toLatin1();
    const QString pattern = patternFor(skeleton, localeName);
    if (pattern.isEmpty())
        return {};
    UErrorCode status = U_ZERO_ERROR;
    const QString zoneId = QString::fromLatin1(zone.id());
    const std::unique_ptr<UDateFormat, decltype(&udat_close)> formatter(
        udat_open(UDAT_PATTERN, UDAT_PATTERN, localeName.constData(), reinterpret_cast<const UChar *>(zoneId.utf16()),
                  int32_t(zoneId.size()), reinterpret_cast<const UChar *>(pattern.utf16()), int32_t(pattern.size()),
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
    return formatBySkeleton(noon, skeleton, QTimeZone::utc(), locale);
}

QString instantBySkeleton(double instant, const QString &skeleton, const QTimeZone &zone, const QLocale &locale)
{
    if (!std::isfinite(instant) || !zone.isValid())
        return {};
    // whole milliseconds, floored as the fixed patterns do
    return formatBySkeleton(std::floor(instant * 1000), skeleton, zone, locale);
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
