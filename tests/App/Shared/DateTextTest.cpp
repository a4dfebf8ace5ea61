#include "App/Shared/Text/DateText.h"

#include "App/Shared/Text/DatePatterns.h"

#include "tests/Support/QtPrinters.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

#include <array>
#include <cmath>
#include <memory>
#include <optional>

#include <unicode/udat.h>
#include <unicode/udatpg.h>

#include <gtest/gtest.h>

namespace quillmark {
namespace {

// 14:05:09.75 UTC on Tuesday 3 March 2026.
constexpr double tuesdayAfternoon = 1772546709.75;

class DateTextTest : public ::testing::Test
{
protected:
    DateTextTest() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    ~DateTextTest() override { QLocale::setDefault(QLocale::system()); }
};

TEST_F(DateTextTest, FixedPatternsInTheGivenZone)
{
    const QTimeZone utc = QTimeZone::utc();
    EXPECT_EQ(DateText::weekdayDayMonthTime(tuesdayAfternoon, utc), QStringLiteral("Tue 3 Mar · 14:05"));
    EXPECT_EQ(DateText::weekdayDayMonth(tuesdayAfternoon, utc), QStringLiteral("Tuesday 3 March"));
    EXPECT_EQ(DateText::hoursMinutes(tuesdayAfternoon, utc), QStringLiteral("14:05"));
    // the fraction is dropped, not rounded up
    EXPECT_EQ(DateText::hoursMinutesSeconds(tuesdayAfternoon, utc), QStringLiteral("14:05:09"));

    const QTimeZone berlin("Europe/Berlin");
    EXPECT_EQ(DateText::hoursMinutes(tuesdayAfternoon, berlin), QStringLiteral("15:05"));
}

TEST_F(DateTextTest, DayNamesFollowTheLocale)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(DateText::weekdayDayMonth(tuesdayAfternoon, QTimeZone::utc()), QStringLiteral("Dienstag 3 März"));
}

TEST_F(DateTextTest, InstantsBefore1970DropTheirFraction)
{
    EXPECT_EQ(DateText::hoursMinutesSeconds(-0.25, QTimeZone::utc()), QStringLiteral("23:59:59"));
}

TEST_F(DateTextTest, SkeletonsFollowTheLocalesOrder)
{
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale uk(QLocale::English, QLocale::UnitedKingdom);
    const QDate december9(2026, 12, 9);
    struct Case { const char *skeleton; QLocale locale; const char *text; };
    for (const Case &c : {Case{"MMMd", us, "Dec 9"}, Case{"MMMd", uk, "9 Dec"},
                          Case{"EEEEMMMdy", us, "Wednesday, Dec 9, 2026"}, Case{"EEEEMMMdy", uk, "Wednesday, 9 Dec 2026"}}) {
        SCOPED_TRACE(testing::Message() << c.skeleton << " " << c.locale.name().toStdString());
        EXPECT_EQ(DateText::dateBySkeleton(december9, QString::fromLatin1(c.skeleton), c.locale), QString::fromUtf8(c.text));
    }
    EXPECT_EQ(DateText::dateBySkeleton(QDate(), QStringLiteral("MMMd"), us), QString());
}

TEST_F(DateTextTest, InstantsBySkeletonAreReadInTheirZone)
{
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale uk(QLocale::English, QLocale::UnitedKingdom);
    const QTimeZone berlin("Europe/Berlin");
    // 23:30 UTC on 9 December is already the 10th in Berlin
    const double instant = double(QDateTime(QDate(2026, 12, 9), QTime(23, 30), QTimeZone::utc()).toSecsSinceEpoch());
    EXPECT_EQ(DateText::instantBySkeleton(instant, QStringLiteral("MMMdjmm"), berlin, uk), QStringLiteral("10 Dec, 00:30"));
    EXPECT_EQ(DateText::instantBySkeleton(instant, QStringLiteral("MMMdjmm"), berlin, us),
              QStringLiteral("Dec 10, 12:30\u202FAM")); // ICU puts a narrow no-break space before the marker
    EXPECT_EQ(DateText::instantBySkeleton(instant, QStringLiteral("EEEEMMMd"), QTimeZone::utc(), us),
              QStringLiteral("Wednesday, Dec 9"));
    EXPECT_EQ(DateText::instantBySkeleton(std::nan(""), QStringLiteral("MMMd"), berlin, us), QString());
}

TEST(DatePatternsTest, IcuPatternsAsQLocaleFormats)
{
    struct Case { const char16_t *icu; std::optional<QString> qt; };
    for (const Case &c : {
             Case{u"EEEE, MMM d, y", QStringLiteral("dddd', 'MMM' 'd', 'yyyy")},
             Case{u"h:mm\u202Fa", QStringLiteral("h':'mm'\u202F'Ap")},
             Case{u"EEE d MMMM yy", QStringLiteral("ddd' 'd' 'MMMM' 'yy")},
             Case{u"d 'de' MMMM", QStringLiteral("d' de 'MMMM")},
             Case{u"'o''clock' HH", QStringLiteral("'o''clock 'HH")}, // a quote inside quotes
             Case{u"HH''mm", QStringLiteral("HH''''mm")},             // a quote outside them
             Case{u"h:mm B", std::nullopt},                          // day periods
             Case{u"LLL d", std::nullopt},                           // stand-alone month
             Case{u"G y", std::nullopt},                             // era
             Case{u"k:mm", std::nullopt},                            // hours 1-24
             Case{u"MMMMM", std::nullopt},                           // narrow month
             Case{u"d 'de MMMM", std::nullopt},                      // quote left open
         }) {
        SCOPED_TRACE(QString::fromUtf16(c.icu).toStdString());
        EXPECT_EQ(DatePatterns::qtFormat(QStringView(c.icu)), c.qt);
    }
}

// ICU's own text for the skeleton, as DateText gave it before the tabulated formats.
QString icuText(double msecs, const QString &skeleton, const QByteArray &zone, const QByteArray &locale)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UDateTimePatternGenerator, decltype(&udatpg_close)> generator(
        udatpg_open(locale.constData(), &status), udatpg_close);
    std::array<UChar, 128> pattern{};
    const int32_t patternLength = udatpg_getBestPattern(generator.get(), reinterpret_cast<const UChar *>(skeleton.utf16()),
                                                        int32_t(skeleton.size()), pattern.data(), 128, &status);
    const QString zoneId = QString::fromLatin1(zone);
    const std::unique_ptr<UDateFormat, decltype(&udat_close)> formatter(
        udat_open(UDAT_PATTERN, UDAT_PATTERN, locale.constData(), reinterpret_cast<const UChar *>(zoneId.utf16()),
                  int32_t(zoneId.size()), pattern.data(), patternLength, &status),
        udat_close);
    std::array<UChar, 128> text{};
    const int32_t length = udat_format(formatter.get(), msecs, text.data(), 128, nullptr, &status);
    return U_SUCCESS(status) ? QString(reinterpret_cast<const QChar *>(text.data()), length) : QStringLiteral("(failed)");
}

TEST(DatePatternsTest, TabulatedSkeletonsReadAsIcuReadsThemInAnyZone)
{
    // the build compared the texts in UTC; here the zones' own offsets and summer time
    const std::array<QDateTime, 4> moments{
        QDateTime(QDate(2026, 3, 29), QTime(0, 59, 59), QTimeZone::utc()), // Berlin 01:59, before summer time
        QDateTime(QDate(2026, 3, 29), QTime(1, 0), QTimeZone::utc()),      // Berlin 03:00
        QDateTime(QDate(2026, 12, 31), QTime(23, 30), QTimeZone::utc()),   // already next year east of UTC
        QDateTime(QDate(2027, 1, 1), QTime(4, 45), QTimeZone::utc()),      // still last year in New York
    };
    for (const char *localeName : {"C", "en_US", "en_GB", "de_DE", "fr_FR", "ja_JP", "ar_EG", "ru_RU", "hi_IN", "pt_BR"}) {
        for (const char *zone : {"Europe/Berlin", "America/New_York", "Asia/Kolkata", "UTC"}) {
            for (const char16_t *skeleton : DatePatterns::tabulatedSkeletons) {
                for (const QDateTime &moment : moments) {
                    const QString skeletonText = QString::fromUtf16(skeleton);
                    SCOPED_TRACE(testing::Message() << localeName << " " << zone << " " << skeletonText.toStdString()
                                                    << " " << moment.toString(Qt::ISODate).toStdString());
                    EXPECT_EQ(DateText::instantBySkeleton(double(moment.toSecsSinceEpoch()), skeletonText,
                                                          QTimeZone(zone), QLocale(QString::fromLatin1(localeName))),
                              icuText(double(moment.toMSecsSinceEpoch()), skeletonText, zone, localeName));
                }
            }
        }
    }
}

} // namespace
} // namespace quillmark
