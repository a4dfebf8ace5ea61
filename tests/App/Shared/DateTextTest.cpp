#include "App/Shared/Text/DateText.h"

#include "tests/Support/QtPrinters.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>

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

} // namespace
} // namespace quillmark
