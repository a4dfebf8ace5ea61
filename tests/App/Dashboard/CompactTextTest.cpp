#include "App/Dashboard/CompactText.h"

#include "App/Shared/Theme/Palette.h"
#include "tests/Support/QtPrinters.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace quillmark;
using focuskit::RangeQuery::Totals;

TEST(CompactTextTest, TodayFigures)
{
    struct Case {
        const char *name;
        Totals today;
        const char *quality;
        double share;
        const char *logged;
        const char *drift;
    };
    const Case cases[] = {
        {"a day without activity", Totals{}, "—", 0, "0s logged", "0s drift"},
        {"three quarters", Totals{.focused = 3000, .logged = 4000, .drift = 1000}, "75%", 0.75, "1h 06m logged", "16m drift"},
        {"two thirds", Totals{.focused = 2000, .logged = 3000, .drift = 1000}, "67%", 2.0 / 3, "50m logged", "16m drift"},
        {"focused beyond logged", Totals{.focused = 5000, .logged = 4000}, "125%", 1, "1h 06m logged", "0s drift"},
        {"focused but nothing logged", Totals{.focused = 600, .logged = 0}, "—", 0, "0s logged", "0s drift"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CompactText::qualityText(c.today), QString::fromUtf8(c.quality));
        EXPECT_DOUBLE_EQ(CompactText::focusedShare(c.today), c.share);
        EXPECT_EQ(CompactText::loggedText(c.today), QString::fromUtf8(c.logged));
        EXPECT_EQ(CompactText::driftText(c.today), QString::fromUtf8(c.drift));
    }
}

TEST(CompactTextTest, RowTitlesAndColours)
{
    focuskit::DashboardSnapshot::Recent recent;
    EXPECT_EQ(CompactText::sessionTitle(recent), QStringLiteral("Focus session"));
    EXPECT_EQ(CompactText::barColor(recent), Palette::idle);
    recent.goal = focuskit::Goal{};
    recent.goal->name = QStringLiteral("Thesis");
    recent.goal->colorHex = QStringLiteral("not a colour");
    EXPECT_EQ(CompactText::sessionTitle(recent), QStringLiteral("Thesis"));
    EXPECT_EQ(CompactText::barColor(recent), Palette::green);
    recent.session.title = QStringLiteral("Chapter three");
    EXPECT_EQ(CompactText::sessionTitle(recent), QStringLiteral("Chapter three")); // the title wins over the goal
}

TEST(CompactTextTest, DatesAreArrangedByTheLocale)
{
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale uk(QLocale::English, QLocale::UnitedKingdom);
    const QTimeZone berlin("Europe/Berlin");
    // Thursday 10 December 2026, 23:59 in Berlin: the snapshot's day, not the next one
    const double lateThursday = double(QDateTime(QDate(2026, 12, 10), QTime(23, 59), berlin).toSecsSinceEpoch());
    EXPECT_EQ(CompactText::todayDate(lateThursday, berlin, us), QStringLiteral("Thursday, Dec 10"));
    // ICU 76 (Debian 13) drops the comma after the British weekday that ICU 72 wrote
    EXPECT_EQ(CompactText::todayDate(lateThursday, berlin, uk).remove(u','), QStringLiteral("Thursday 10 Dec"));
    const double afternoon = double(QDateTime(QDate(2026, 12, 9), QTime(14, 5), berlin).toSecsSinceEpoch());
    EXPECT_EQ(CompactText::startText(afternoon, berlin, us), QStringLiteral("Dec 9, 2:05\u202FPM"));
    EXPECT_EQ(CompactText::startText(afternoon, berlin, uk), QStringLiteral("9 Dec, 14:05"));
}
