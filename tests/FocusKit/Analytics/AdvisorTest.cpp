#include "FocusKit/Analytics/Advisor.h"

#include "RunFixtures.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace focuskit;
using focuskit::testing::brokenRun;
using focuskit::testing::SessionRuns;

namespace {

const QTimeZone berlin("Europe/Berlin");
const Calendar calendar{berlin, Qt::Monday};

double at(QDate date, int hour)
{
    return double(QDateTime(date, QTime(hour, 0), berlin).toSecsSinceEpoch());
}

/** Each session is one broken focus run followed by a drift into `host`. */
struct Breaks
{
    RunsBySession map;
    void add(QDate date, int hour, qint64 focusSeconds, const QString &host, qint64 driftSeconds = 60)
    {
        const QString id = QStringLiteral("S%1").arg(map.size(), 3, 10, QLatin1Char('0'));
        map[id] = SessionRuns(id, at(date, hour)).focused(focusSeconds, RunEndReason::drift).drift(driftSeconds, host).runs();
    }
    void add(int count, QDate date, int hour, qint64 focusSeconds, const QString &host, qint64 driftSeconds = 60)
    {
        for (int i = 0; i < count; ++i)
            add(date.addDays(i % 5), hour, focusSeconds, host, driftSeconds);
    }
    RunRefs all() const { return RunStatistics::allRuns(map); }
};

const QDate week10Monday(2024, 3, 4);
const QDate week11Monday(2024, 3, 11);

QString other(int i) { return QStringLiteral("other%1.example").arg(i); }

} // namespace

TEST(AdvisorTest, NoRunsNoAdvice)
{
    EXPECT_TRUE(Advisor::advise({{}, {3000, 3000}, calendar}).empty());
}

TEST(AdvisorTest, DurationRuleComparesPlannedLengthsWithHolds)
{
    Breaks breaks;
    breaks.add(20, week10Monday, 10, 1500, QStringLiteral("news.example"));
    const std::vector<qint64> planned{3000, 3000, 3000};
    const auto advice = Advisor::durationAdvice(breaks.all(), planned, AdvisorParameters::standard);
    ASSERT_TRUE(advice);
    EXPECT_EQ(advice->headline, QStringLiteral("Try 25 minute sessions"));
    EXPECT_EQ(advice->evidence, QStringLiteral("You hold focus for about 25 min. Your 50 min sessions break 1 times on "
                                               "average, based on 20 runs."));
    EXPECT_EQ(advice->action, Advice::Action::setDefaultDuration(1500));
    EXPECT_EQ(advice->confidence, Advice::Confidence::solid);
    EXPECT_EQ(advice->sampleSize, 20);

    // a ratio of exactly 1.6 qualifies
    EXPECT_TRUE(Advisor::durationAdvice(breaks.all(), {2400}, AdvisorParameters::standard));
    EXPECT_FALSE(Advisor::durationAdvice(breaks.all(), {2399}, AdvisorParameters::standard));
    EXPECT_FALSE(Advisor::durationAdvice(breaks.all(), {}, AdvisorParameters::standard));

    Breaks fewer;
    fewer.add(19, week10Monday, 10, 1500, QStringLiteral("news.example"));
    EXPECT_FALSE(Advisor::durationAdvice(fewer.all(), planned, AdvisorParameters::standard));
}

TEST(AdvisorTest, NearestDurationPrefersTheEarlierOfTwoEquallyNear)
{
    EXPECT_EQ(Advisor::nearestDuration(AdvisorParameters::standard, 1650), 25); // 27.5 min
    EXPECT_EQ(Advisor::nearestDuration(AdvisorParameters::standard, 3 * 3600), 90);
    AdvisorParameters none;
    none.suggestableDurations.clear();
    EXPECT_EQ(Advisor::nearestDuration(none, 1650), 28);
}

TEST(AdvisorTest, ThiefRuleNeedsEnoughBreaksAndShare)
{
    struct Case { int top; qint64 stay; std::optional<QString> evidence; };
    for (const Case &c : {
             Case{9, 25, QStringLiteral("It ended 9 of your last 30 focused runs, and keeps you under a minute each time.")},
             Case{9, 95, QStringLiteral("It ended 9 of your last 30 focused runs, and keeps you about 2 min each time.")},
             Case{8, 95, std::nullopt},
         }) {
        SCOPED_TRACE(c.top);
        Breaks breaks;
        breaks.add(c.top, week10Monday, 10, 600, QStringLiteral("news.example"), c.stay);
        for (int i = c.top; i < 30; ++i)
            breaks.add(week10Monday, 11, 600, other(i % 4)); // at most 6 each
        const auto advice = Advisor::thiefAdvice(breaks.map, AdvisorParameters::standard);
        ASSERT_EQ(advice.has_value(), c.evidence.has_value());
        if (!advice)
            continue;
        EXPECT_EQ(advice->headline, QStringLiteral("news.example is what breaks you"));
        EXPECT_EQ(advice->evidence, *c.evidence);
        EXPECT_EQ(advice->action,
                  Advice::Action::quitBeforeStarting(QStringLiteral("news.example"), QStringLiteral("news.example")));
        EXPECT_EQ(advice->sampleSize, 30);
    }
}

TEST(AdvisorTest, BestHourRuleComparesHoursWithEnoughRuns)
{
    Breaks breaks;
    breaks.add(5, week10Monday, 9, 2400, QStringLiteral("news.example"));
    breaks.add(5, week10Monday, 15, 1200, QStringLiteral("news.example"));
    const auto advice = Advisor::bestHourAdvice(breaks.all(), calendar, AdvisorParameters::standard);
    ASSERT_TRUE(advice);
    EXPECT_EQ(advice->headline, QStringLiteral("You focus best around 9am"));
    EXPECT_EQ(advice->evidence, QStringLiteral("Your runs there last about 40 min, 2.0x longer than at 3pm. Based on 10 runs."));
    EXPECT_EQ(advice->action, Advice::Action::none());
    EXPECT_EQ(advice->sampleSize, 10);

    Breaks thin;
    thin.add(5, week10Monday, 0, 2400, QStringLiteral("news.example"));
    thin.add(4, week10Monday, 12, 1200, QStringLiteral("news.example"));
    EXPECT_FALSE(Advisor::bestHourAdvice(thin.all(), calendar, AdvisorParameters::standard));
    thin.add(week10Monday, 12, 1200, QStringLiteral("news.example"));
    EXPECT_EQ(Advisor::bestHourAdvice(thin.all(), calendar, AdvisorParameters::standard)->headline,
              QStringLiteral("You focus best around 12am")); // hour 0; hour 12 is 12pm
}

TEST(AdvisorTest, WeeklyTrendComparesTheTwoLatestWeeks)
{
    struct Case { int laterCount; qint64 laterMedian; std::optional<QString> headline; };
    for (const Case &c : {
             Case{12, 1500, QStringLiteral("Your focus runs grew this week")},
             Case{12, 900, QStringLiteral("Your focus runs shortened this week")},
             Case{12, 1100, std::nullopt}, // change of about -0.083
             Case{4, 1500, std::nullopt},
         }) {
        SCOPED_TRACE(c.laterMedian);
        Breaks breaks;
        breaks.add(6, week10Monday, 10, 1200, QStringLiteral("news.example"));
        breaks.add(c.laterCount, week11Monday, 10, c.laterMedian, QStringLiteral("news.example"));
        const auto advice = Advisor::weeklyTrendAdvice(breaks.all(), calendar, AdvisorParameters::standard);
        ASSERT_EQ(advice.has_value(), c.headline.has_value());
        if (!advice)
            continue;
        EXPECT_EQ(advice->headline, *c.headline);
        EXPECT_EQ(advice->confidence, Advice::Confidence::low); // 12 is below the sample floor
        EXPECT_EQ(advice->sampleSize, 12);
        if (c.laterMedian == 1500) {
            EXPECT_EQ(advice->evidence, QStringLiteral("From about 20 min to 25 min, across 12 runs."));
        }
    }
}

TEST(AdvisorTest, AllRulesTogetherComeInTheirFixedOrder)
{
    // week 10: six 20-minute holds at 2pm; week 11: seven 40-minute holds at 9am and seven 20-minute
    // ones at 2pm. Seven of the twenty breaks go to one site.
    Breaks breaks;
    breaks.add(6, week10Monday, 14, 1200, QStringLiteral("news.example"));
    breaks.add(week11Monday, 9, 2400, QStringLiteral("news.example"));
    for (int i = 1; i < 7; ++i)
        breaks.add(week11Monday.addDays(i % 5), 9, 2400, other(i));
    for (int i = 0; i < 7; ++i)
        breaks.add(week11Monday.addDays(i % 5), 14, 1200, other(10 + i));

    const auto advice = Advisor::advise({breaks.map, std::vector<qint64>(5, 3000), calendar});
    std::vector<QString> headlines;
    for (const Advice &item : advice)
        headlines.push_back(item.headline);
    EXPECT_EQ(headlines, (std::vector<QString>{
                             QStringLiteral("Try 15 minute sessions"), // 20 min lies between 15 and 25
                             QStringLiteral("news.example is what breaks you"),
                             QStringLiteral("You focus best around 9am"),
                             QStringLiteral("Your focus runs grew this week"),
                         }));
}
