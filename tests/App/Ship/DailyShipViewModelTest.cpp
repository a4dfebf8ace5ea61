#include "App/Ship/DailyShipViewModel.h"

#include "App/Shell/Models/DailyShipModel.h"
#include "tests/App/Support/GuiApplicationEnvironment.h"
#include "tests/App/Shell/ShellRig.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace quillmark {
namespace {

using focuskit::SessionEndReason;
using test::tenAm;

class DailyShipViewModelTest : public test::ShellRig
{
protected:
    DailyShipViewModelTest()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        view.setModel(&cargo);
    }
    ~DailyShipViewModelTest() override { QLocale::setDefault(QLocale::system()); }

    /** A session titled `title` with `focused` seconds in the editor, started now and ended after
        `seconds` (the rest drift). */
    focuskit::Session finishSession(const QString &title, double focused, double seconds)
    {
        const focuskit::Session session = storeRunningSession(1500, false, test::editor, title);
        storeActivity(test::editor, clock, clock + focused);
        storeActivity(test::chat, clock + focused, clock + seconds);
        clock += seconds;
        database.endSession(session.id, clock, SessionEndReason::endedEarly, calendar, 0);
        return session;
    }

    QStringList ids(CargoSessionListModel &list)
    {
        QStringList result;
        for (const CargoSessionRow &row : list.rows())
            result.append(row.sessionId);
        return result;
    }

    DailyShipModel cargo{database, calendar};
    DailyShipViewModel view;
    QAbstractItemModelTester cubesTester{view.cubes(), QAbstractItemModelTester::FailureReportingMode::Fatal};
    QAbstractItemModelTester listTester{view.dayList(), QAbstractItemModelTester::FailureReportingMode::Fatal};
};

// In the island the card's controls are heard with the session's time left after their own words.
TEST_F(DailyShipViewModelTest, TheHintFollowsTheControlsOwnDescriptions)
{
    EXPECT_EQ(view.shippedDescription(), u"Explore every session from this day"_s);
    QSignalSpy changed(&view, &DailyShipViewModel::hintChanged);
    view.setHint(u"Time remaining, 5 minutes"_s);
    view.setHint(u"Time remaining, 5 minutes"_s);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(view.shippedDescription(), u"Explore every session from this day. Time remaining, 5 minutes"_s);
    EXPECT_EQ(view.cubeDescription(), u"Open session details. Time remaining, 5 minutes"_s);
}

TEST_F(DailyShipViewModelTest, EmptyTodayAndAnEarlierEmptyDay)
{
    cargo.reload(std::nullopt);
    EXPECT_TRUE(view.showsToday());
    EXPECT_EQ(view.dateLabel(), u"Today"_s);
    EXPECT_EQ(view.spokenDate(), u"Tuesday, March 5, 2024"_s);
    EXPECT_EQ(view.footerText(), u"A little focus. Your first cargo."_s);
    EXPECT_EQ(view.shippedText(), u"0 cubes shipped"_s);
    EXPECT_FALSE(view.canExplore());
    EXPECT_EQ(view.overflowNote(), QString());
    EXPECT_EQ(view.dayCoins(), u"0"_s);

    view.previousDay();
    EXPECT_FALSE(view.showsToday());
    EXPECT_EQ(view.dateLabel(), u"Mar 4"_s);
    EXPECT_EQ(view.footerText(), u"No sessions shipped on this day."_s);
    EXPECT_EQ(view.dayListTitle(), u"Monday, Mar 4, 2024"_s);

    view.nextDay();
    EXPECT_TRUE(view.showsToday());
    EXPECT_EQ(cargo.selectedShipDay(), std::nullopt);
    view.selectDate(QDate(2024, 3, 20)); // after today: today
    EXPECT_TRUE(view.showsToday());
}

TEST_F(DailyShipViewModelTest, TheCalendarOffersNoDayAfterToday)
{
    cargo.reload(std::nullopt); // today is Tuesday 5 March 2024
    struct Case { int year, month, day; bool after; };
    for (const Case &c : {Case{2024, 3, 5, false}, Case{2024, 3, 6, true}, Case{2024, 2, 29, false},
                          Case{2025, 1, 1, true}, Case{2024, 2, 30, false}}) {
        SCOPED_TRACE(QDate(c.year, c.month, c.day).toString(Qt::ISODate).toStdString());
        EXPECT_EQ(view.isAfterToday(c.year, c.month, c.day), c.after);
    }
    EXPECT_TRUE(view.hasMonthAfter(2024, 2));
    EXPECT_FALSE(view.hasMonthAfter(2024, 3));

    EXPECT_FALSE(view.pickDay(2024, 3, 6));
    EXPECT_FALSE(view.pickDay(2024, 2, 30)); // no such day
    EXPECT_EQ(cargo.selectedShipDay(), std::nullopt);
    EXPECT_TRUE(view.pickDay(2024, 3, 1));
    EXPECT_TRUE(view.isShownDay(2024, 3, 1));
    EXPECT_EQ(view.shownMonth(), 3);
    EXPECT_TRUE(view.pickDay(2024, 3, 5)); // today is stored as no selection
    EXPECT_EQ(cargo.selectedShipDay(), std::nullopt);
}

TEST_F(DailyShipViewModelTest, CubesCoinsFooterAndDayListOfADayWithARunningSession)
{
    const focuskit::Session first = finishSession(u"Deep work"_s, 1800, 2400);
    const focuskit::Session second = finishSession(u"  Review\n"_s, 90, 90);
    const focuskit::Session running = storeRunningSession(1500, true);
    cargo.reload(running);

    EXPECT_EQ(ids(*view.cubes()), (QStringList{first.id, second.id}));
    EXPECT_EQ(view.cubes()->rows()[1].slotOrigin, QPointF(126, 76));
    EXPECT_DOUBLE_EQ(view.cubes()->rows()[0].quality, 0.75);
    EXPECT_TRUE(view.hasRunning());
    EXPECT_EQ(QPointF(view.loadingX(), view.loadingY()), QPointF(148, 76));
    EXPECT_EQ(view.loadingToolTip(), u"Loading: Focus session. Coins are counted when the session ends."_s);

    EXPECT_EQ(view.dayCoins(), u"31"_s); // 1,890 s divided once; the rows show 30 and 1
    EXPECT_EQ(view.coinsWord(), u"coins"_s);
    EXPECT_EQ(view.coinsAccessibleText(), u"31 coins, 31m focused"_s);
    EXPECT_EQ(view.shippedText(), u"2 cubes shipped"_s);
    EXPECT_EQ(view.dayListSummary(), u"31 coins · 2 sessions"_s);
    EXPECT_EQ(view.dayListHeight(), 94);
    EXPECT_EQ(ids(*view.dayList()), (QStringList{second.id, first.id})); // newest first
    EXPECT_EQ(view.dayList()->rows()[0].title, u"Review"_s);
    EXPECT_EQ(view.dayList()->rows()[0].coins, u"1 coin"_s);
    EXPECT_EQ(view.dayList()->rows()[1].startTime, u"10:00\u202FAM"_s); // ICU narrow no-break space

    EXPECT_EQ(view.footerText(), u"Gold windows show focus quality · select a cube"_s);
    QSignalSpy changed(&view, &DailyShipViewModel::changed);
    view.enterCube(first.id);
    view.enterCube(second.id);
    view.exitCube(first.id); // arrives late: the neighbour stays hovered
    EXPECT_EQ(view.footerText(), u"Review · 1 coin · 1m focused of 1m"_s);
    EXPECT_TRUE(view.cubes()->rows()[1].hovered);
    EXPECT_FALSE(view.cubes()->rows()[0].hovered);
    EXPECT_EQ(changed.count(), 2);

    cargo.reload(running); // the same ids: the hover stays
    EXPECT_TRUE(view.cubes()->rows()[1].hovered);
    view.previousDay(); // another day clears it
    EXPECT_EQ(view.footerText(), u"No sessions shipped on this day."_s);
    view.nextDay();
    EXPECT_EQ(view.footerText(), u"Gold windows show focus quality · select a cube"_s);
}

TEST_F(DailyShipViewModelTest, ADayListRowShowsTheStartWithoutSeconds)
{
    finishSession(u"Deep work"_s, 1800, 2400); // starts at 10:00:00
    cargo.reload(std::nullopt);
    struct Case { QLocale locale; const char16_t *expected; };
    // the C locale's short time format is "HH:mm:ss"
    for (const Case &c : {Case{QLocale(QLocale::English, QLocale::UnitedStates), u"10:00\u202FAM"},
                          Case{QLocale(QLocale::English, QLocale::UnitedKingdom), u"10:00"},
                          Case{QLocale::c(), u"10:00"}}) {
        SCOPED_TRACE(c.locale.name().toStdString());
        QLocale::setDefault(c.locale);
        DailyShipViewModel shown;
        shown.setModel(&cargo);
        ASSERT_EQ(shown.dayList()->rows().size(), 1);
        EXPECT_EQ(shown.dayList()->rows()[0].startTime, QString::fromUtf16(c.expected));
    }
}

TEST_F(DailyShipViewModelTest, RunningSessionOfYesterdayBelongsToYesterday)
{
    clock = tenAm - 86400 + 13 * 3600; // 23:00 the day before
    const focuskit::Session running = storeRunningSession(7200, false);
    clock = tenAm;
    cargo.reload(running);
    EXPECT_FALSE(view.hasRunning());
    EXPECT_EQ(view.footerText(), u"A little focus. Your first cargo."_s);
    view.previousDay();
    EXPECT_TRUE(view.hasRunning());
    EXPECT_EQ(view.footerText(), u"Your session is filling its first cube."_s);
    EXPECT_EQ(view.exploreDayInstant(), tenAm - 10 * 3600 - 86400);
}

TEST_F(DailyShipViewModelTest, AFailedLoadShowsTheErrorUntilTryAgainSucceeds)
{
    finishSession(u"Deep work"_s, 600, 600);
    breakTable(u"session"_s);
    cargo.reload(std::nullopt);
    EXPECT_FALSE(view.errorText().isEmpty());
    EXPECT_TRUE(view.cubes()->rows().isEmpty());
    restoreTable(u"session"_s);
    view.retry();
    EXPECT_TRUE(view.errorText().isEmpty());
    EXPECT_EQ(view.cubes()->rows().size(), 1);
    EXPECT_TRUE(view.showsToday());
}

TEST_F(DailyShipViewModelTest, MoreSessionsThanTheShipCarries)
{
    for (int i = 0; i < 23; ++i)
        finishSession(u"Sprint"_s, 60, 60);
    cargo.reload(std::nullopt);
    EXPECT_EQ(view.cubes()->rows().size(), 22);
    EXPECT_EQ(view.overflowNote(), u"+1 more · explore all"_s);
    EXPECT_EQ(view.dayList()->rows().size(), 23);
    EXPECT_EQ(view.dayListHeight(), 280);
}

} // namespace
} // namespace quillmark
