#include "FocusKit/Rollups/RangeQuery.h"

#include "FocusKit/Storage/Sqlite/Connection.h"
#include "FocusKit/Storage/Mappings/DayRollupMapping.h"
#include "tests/Support/MigratedDatabase.h"
#include "tests/Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <ostream>

namespace focuskit::RangeQuery {
void PrintTo(const Totals &t, std::ostream *os)
{
    *os << "{focused=" << t.focused << ", logged=" << t.logged << ", drift=" << t.drift << ", sessions=" << t.sessions
        << ", interruptions=" << t.interruptions << ", longestFocus=" << t.longestFocus << '}';
}
void PrintTo(const Point &p, std::ostream *os)
{
    *os << p.day.toStdString() << ':' << p.focused << '/' << p.logged;
}
} // namespace focuskit::RangeQuery

using namespace focuskit;

namespace {

struct RangeQueryTest : ::testing::Test
{
    Connection db = focuskit::testing::migratedInMemory();

    void insert(DayRollup rollup) { Records::insert(rollup, db); }

    // focused, drift and longest focus; logged is focused plus drift as the builder writes it.
    void insertDay(const char *day, std::optional<QString> goalId, qint64 focused, qint64 drift, qint64 sessions,
                   qint64 interruptions, qint64 longest)
    {
        insert({QString::fromLatin1(day), std::move(goalId), focused, focused + drift, drift, sessions, interruptions,
                longest});
    }
};

} // namespace

TEST_F(RangeQueryTest, TotalsSumTheDaysAndTakeTheLongestFocus)
{
    insertDay("2026-03-01", std::nullopt, 100, 10, 9, 9, 9999); // before the range
    insertDay("2026-03-02", std::nullopt, 3000, 300, 2, 3, 1800);
    insertDay("2026-03-03", std::nullopt, 4000, 400, 3, 1, 2700);
    insertDay("2026-03-04", std::nullopt, 2000, 200, 1, 2, 900); // the last day is included
    insertDay("2026-03-05", std::nullopt, 100, 10, 9, 9, 9999); // after the range
    insertDay("2026-03-03", QStringLiteral("G-1"), 4000, 400, 3, 1, 5000); // a goal row: not all goals

    EXPECT_EQ(RangeQuery::totals(QStringLiteral("2026-03-02"), QStringLiteral("2026-03-04"), std::nullopt, db),
              (RangeQuery::Totals{9000, 9900, 900, 6, 6, 2700}));
    EXPECT_EQ(RangeQuery::totals(QStringLiteral("2026-03-01"), QStringLiteral("2026-03-31"), QStringLiteral("G-1"), db),
              (RangeQuery::Totals{4000, 4400, 400, 3, 1, 5000}));
    EXPECT_EQ(RangeQuery::totals(QStringLiteral("2026-03-03"), QStringLiteral("2026-03-03"), std::nullopt, db),
              (RangeQuery::Totals{4000, 4400, 400, 3, 1, 2700}));
}

TEST_F(RangeQueryTest, EmptyOrBackwardRangesAreZero)
{
    insertDay("2026-03-02", std::nullopt, 3000, 300, 2, 3, 1800);
    EXPECT_EQ(RangeQuery::totals(QStringLiteral("2026-03-04"), QStringLiteral("2026-03-01"), std::nullopt, db),
              RangeQuery::Totals::zero);
    EXPECT_EQ(RangeQuery::Totals::zero, RangeQuery::Totals{});
    EXPECT_EQ(RangeQuery::totals(QStringLiteral("2026-03-01"), QStringLiteral("2026-03-04"), QStringLiteral("G-9"), db),
              RangeQuery::Totals{});
    EXPECT_EQ(RangeQuery::Totals{}.quality(), 0.0); // nothing logged: no division by zero
    EXPECT_EQ((RangeQuery::Totals{300, 400, 100, 1, 1, 300}).quality(), 0.75);
}

TEST_F(RangeQueryTest, PointsGiveEveryDayOfTheSpanWithZerosForMissingDays)
{
    const Calendar berlin{QTimeZone("Europe/Berlin"), Qt::Monday};
    for (const char *day : {"2026-03-24", "2026-03-27", "2026-03-29", "2026-04-02"})
        insertDay(day, std::nullopt, 600, 60, 1, 1, 600);
    insertDay("2026-03-25", QStringLiteral("G-1"), 50, 0, 1, 0, 50); // another goal's row
    insertDay("2026-04-03", std::nullopt, 600, 60, 1, 1, 600); // after the span

    const double first = 1774306800; // 2026-03-24 00:00 in Berlin
    const double last = first + 9 * 24 * 3600; // 2026-04-02 01:00, across the clock change
    const auto points = RangeQuery::points(first, last, std::nullopt, berlin, db);
    ASSERT_EQ(points.size(), 10u);
    EXPECT_EQ(points.front(), (RangeQuery::Point{QStringLiteral("2026-03-24"), 600, 660}));
    EXPECT_EQ(points[1], (RangeQuery::Point{QStringLiteral("2026-03-25"), 0, 0}));
    EXPECT_EQ(points.back(), (RangeQuery::Point{QStringLiteral("2026-04-02"), 600, 660}));
    EXPECT_EQ(std::count_if(points.begin(), points.end(), [](const auto &p) { return p.logged == 0; }), 6);

    EXPECT_TRUE(RangeQuery::points(first, first - 86400, std::nullopt, berlin, db).empty());
}
