#include "FocusKit/Rollups/ScoreBuilder.h"

#include "FocusKit/Rollups/PerformanceScore.h"
#include "FocusKit/Storage/Mappings/ScoreDayMapping.h"
#include "FocusKit/Storage/Stores/ScoreDayStore.h"

#include "RollupFixture.h"

using namespace focuskit;
using focuskit::testing::RollupFixture;

namespace {
struct ScoreBuilderTest : RollupFixture
{
    std::vector<ScoreDay> rebuild(double now)
    {
        return queue.write([&](Connection &db) { return ScoreBuilder::rebuild(now, calendar, ScoreParameters::standard, db); });
    }

    std::vector<ScoreDay> stored()
    {
        return queue.read([](Connection &db) {
            return Records::fetchAll<ScoreDay>(db, QStringLiteral("SELECT * FROM score_day ORDER BY day"));
        });
    }

    void addRollup(const char *day, std::optional<QString> goal, qint64 focused, qint64 logged, qint64 longest)
    {
        DayRollup row{QString::fromLatin1(day), std::move(goal), focused, logged, logged - focused, 1, 0, longest};
        queue.write([&](Connection &db) { Records::insert(row, db); });
    }
};
} // namespace

TEST_F(ScoreBuilderTest, ScoresEveryDayFromTheFirstFinishedSessionThroughNow)
{
    addSession(QStringLiteral("running"), std::nullopt, at(2024, 3, 1, 9), std::nullopt); // not finished: no start
    addSession(QStringLiteral("first"), std::nullopt, at(2024, 3, 4, 23, 30), at(2024, 3, 5, 0, 30));
    addRollup("2024-03-04", std::nullopt, 7200, 9000, 3600);
    addRollup("2024-03-04", QStringLiteral("goal"), 100000, 100000, 100000); // goal rows never count
    addRollup("2024-03-06", std::nullopt, 3600, 3600, 5400);
    addRollup("2024-03-08", std::nullopt, 3600, 3600, 5400); // after now: not read

    const std::vector<ScoreDay> scores = rebuild(at(2024, 3, 7, 8));
    const std::vector<ScoreDay> expected = PerformanceScore::series({
        {QStringLiteral("2024-03-04"), {7200, 9000, 3600}},
        {QStringLiteral("2024-03-05"), {}},
        {QStringLiteral("2024-03-06"), {3600, 3600, 5400}},
        {QStringLiteral("2024-03-07"), {}},
    });
    EXPECT_EQ(scores, expected);
    EXPECT_EQ(stored(), expected);
    EXPECT_LT(scores[1].score, scores[0].score);
}

TEST_F(ScoreBuilderTest, EmptiesTheTableWithoutAFinishedSessionOrWhenNowLiesBeforeIt)
{
    addSession(QStringLiteral("first"), std::nullopt, at(2024, 3, 4, 9), at(2024, 3, 4, 10));
    ASSERT_EQ(rebuild(at(2024, 3, 5, 9)).size(), 2u);

    // The clock was set back before the first session's day.
    EXPECT_TRUE(rebuild(at(2024, 3, 3, 9)).empty());
    EXPECT_TRUE(stored().empty());

    ASSERT_EQ(rebuild(at(2024, 3, 5, 9)).size(), 2u);
    queue.write([](Connection &db) { db.execute(QStringLiteral("DELETE FROM session")); });
    EXPECT_TRUE(rebuild(at(2024, 3, 5, 9)).empty());
    EXPECT_TRUE(stored().empty());
}
