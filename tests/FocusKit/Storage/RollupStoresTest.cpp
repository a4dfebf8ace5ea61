#include "FocusKit/Storage/Stores/CategoryRollupStore.h"
#include "FocusKit/Storage/Stores/DayRollupStore.h"
#include "FocusKit/Storage/Stores/FocusRunStore.h"
#include "FocusKit/Storage/Stores/ScoreDayStore.h"

#include "FocusKit/Focus/SessionOutcome.h"
#include "FocusKit/Storage/Sqlite/DatabaseError.h"
#include "FocusKit/Storage/Mappings/FocusRunMapping.h"
#include "FocusKit/Storage/Stores/SessionStore.h"
#include "tests/FocusKit/Storage/StorageTestSupport.h"

#include <map>

using namespace focuskit;
using namespace focuskit::testing;

namespace {
constexpr double nine = 1'704'099'600; // 2024-01-01 09:00 UTC

FocusRun run(const QString &sessionId, RunKind kind, double startedAt, qint64 ordinal)
{
    return FocusRun{std::nullopt, sessionId, QStringLiteral("G"), kind, startedAt, startedAt + 30, 30, ordinal,
                    0,            std::nullopt, std::nullopt,       std::nullopt, std::nullopt};
}

DayRollup rollup(const char *day, std::optional<QString> goalId, qint64 focused)
{
    return DayRollup{QString::fromLatin1(day), std::move(goalId), focused, focused, 0, 1, 0, focused};
}

std::vector<QString> daysOf(const std::vector<DayRollup> &rows)
{
    std::vector<QString> days;
    for (const DayRollup &row : rows)
        days.push_back(row.day + QLatin1Char('/') + row.goalId.value_or(QStringLiteral("all")));
    return days;
}

struct RollupStoresTest : DatabaseTest
{
    void SetUp() override
    {
        database->write([](Connection &db) {
            SessionStore::insert(endedSession("A", QStringLiteral("G"), nine - 3600, nine), {}, db);
            SessionStore::insert(endedSession("B", QStringLiteral("G"), nine, nine + 3600), {}, db);
        });
    }
};
} // namespace

TEST_F(RollupStoresTest, InsertRunsStoresTheTimelineRoundedAndNumbered)
{
    const Session session = endedSession("C", QStringLiteral("G"), nine, nine + 600);
    SessionOutcome outcome;
    outcome.timeline = {
        Segment{RunKind::focused, nine + 0.4, nine + 60.0, QStringLiteral("code"), QStringLiteral("Code"), std::nullopt,
                RunEndReason::drift},
        Segment{RunKind::drift, nine + 60.0, nine + 180.4, QStringLiteral("firefox-esr"), std::nullopt,
                QStringLiteral("news.example"), std::nullopt},
        Segment{RunKind::idle, nine + 180.4, nine + 180.9, std::nullopt, std::nullopt, std::nullopt, RunEndReason::sessionEnd},
    };
    database->write([&](Connection &db) {
        SessionStore::insert(session, {}, db);
        FocusRunStore::insertRuns(outcome.storedRuns(session), db);
        FocusRunStore::insertRuns(SessionOutcome{}.storedRuns(session), db); // an empty timeline stores nothing
    });

    const std::vector<FocusRun> runs = database->runs("C");
    ASSERT_EQ(runs.size(), 3u);
    const FocusRun expected0{runs[0].id, "C", QStringLiteral("G"), RunKind::focused, nine + 0.4, nine + 60.0, 60, 0, 0,
                             QStringLiteral("code"), QStringLiteral("Code"), std::nullopt, RunEndReason::drift};
    EXPECT_EQ(runs[0], expected0);
    EXPECT_EQ(runs[1].seconds, 120);
    EXPECT_EQ(runs[1].offsetSeconds, 60);
    EXPECT_EQ(runs[1].ordinal, 1);
    EXPECT_EQ(runs[1].host, QStringLiteral("news.example"));
    EXPECT_EQ(runs[2].seconds, 1); // 0.5 s rounds away from zero
    EXPECT_EQ(runs[2].offsetSeconds, 180);
    EXPECT_TRUE(runs[0].id && runs[1].id && *runs[1].id > *runs[0].id);

    // Runs keep the goal id after the goal is gone; a session without a goal stores NULL.
    database->deleteGoal("G");
    EXPECT_EQ(database->runs("C")[0].goalId, QStringLiteral("G"));
    const Session loose = endedSession("D", std::nullopt, nine, nine + 60);
    database->write([&](Connection &db) {
        SessionStore::insert(loose, {}, db);
        FocusRunStore::insertRuns(outcome.storedRuns(loose), db);
    });
    EXPECT_EQ(count("SELECT count(*) FROM focus_run WHERE session_id = 'D' AND goal_id IS NULL"), 3);

    // The session row must exist.
    EXPECT_THROW(database->write([&](Connection &db) {
        FocusRunStore::insertRuns(outcome.storedRuns(endedSession("missing", std::nullopt, nine, nine + 60)), db);
    }),
                 DatabaseError);
}

TEST_F(RollupStoresTest, RunsCountByTheirStartInAHalfOpenWindow)
{
    database->write([](Connection &db) {
        // Inserted out of order: reads come back by ordinal.
        for (FocusRun r : {run("B", RunKind::drift, nine + 1800, 1), run("B", RunKind::focused, nine, 0),
                           run("B", RunKind::focused, nine + 3600, 2), run("A", RunKind::focused, nine - 60, 0),
                           run("A", RunKind::focused, nine - 1, 1)})
            Records::insert(r, db);
    });
    database->read([](Connection &db) {
        std::vector<qint64> ordinals;
        for (const FocusRun &r : FocusRunStore::runsOfSession("B", db))
            ordinals.push_back(r.ordinal);
        EXPECT_EQ(ordinals, (std::vector<qint64>{0, 1, 2}));

        // 09:00 to 10:00: the run at 09:00 counts, the ones at 10:00 and 08:59 do not.
        const auto window = FocusRunStore::runs(nine, nine + 3600, db);
        ASSERT_EQ(window.size(), 1u);
        ASSERT_EQ(window.at("B").size(), 2u);
        EXPECT_EQ(window.at("B")[0].ordinal, 0);
        EXPECT_EQ(window.at("B")[1].ordinal, 1);

        const std::vector<FocusRun> focused = FocusRunStore::focusedRuns(nine - 60, nine + 3600, db);
        std::vector<double> starts;
        for (const FocusRun &r : focused)
            starts.push_back(r.startedAt);
        EXPECT_EQ(starts, (std::vector<double>{nine - 60, nine - 1, nine}));
    });
}

TEST_F(RollupStoresTest, RunsOfTheWindowReadEveryRowsOwnSessionAndGoal)
{
    // Rows in id order that change session or goal from one row to the next, back and forth: the
    // read of a window reuses the previous row's session and goal only when they are the same.
    struct Row
    {
        const char *session;
        std::optional<QString> goal;
    };
    const std::vector<Row> rows{{"A", QStringLiteral("G")}, {"A", QStringLiteral("G")}, {"A", std::nullopt},
                                {"A", QStringLiteral("H")}, {"B", QStringLiteral("H")}, {"A", QStringLiteral("H")},
                                {"B", std::nullopt},        {"B", QStringLiteral("G")}, {"A", QStringLiteral("")}};
    database->write([&](Connection &db) {
        std::map<QString, qint64> ordinals;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const QString session = QString::fromLatin1(rows[i].session);
            FocusRun r = run(session, i % 2 ? RunKind::drift : RunKind::focused, nine + double(i), ordinals[session]++);
            r.goalId = rows[i].goal;
            Records::insert(r, db);
        }
    });
    database->read([&](Connection &db) {
        const auto window = FocusRunStore::runs(nine - 3600, nine + 3600, db);
        ASSERT_EQ(window.size(), 2u);
        for (const QString &session : {QStringLiteral("A"), QStringLiteral("B")}) {
            SCOPED_TRACE(session.toStdString());
            EXPECT_EQ(window.at(session), FocusRunStore::runsOfSession(session, db));
        }
    });
}

TEST_F(RollupStoresTest, DayRollupRangesIncludeBothEndsAndSplitGoalFromAllGoalsRows)
{
    database->write([](Connection &db) {
        for (const char *day : {"2024-01-07", "2024-01-08", "2024-01-10", "2024-01-14", "2024-01-15"}) {
            DayRollupStore::replace(QString::fromLatin1(day),
                                    [day] { return std::vector{rollup(day, std::nullopt, 60), rollup(day, QStringLiteral("G"), 60)}; },
                                    db);
        }
    });
    database->read([](Connection &db) {
        // Monday to Sunday, both included.
        EXPECT_EQ(daysOf(DayRollupStore::rollups("2024-01-08", "2024-01-14", std::nullopt, db)),
                  (std::vector<QString>{"2024-01-08/all", "2024-01-10/all", "2024-01-14/all"}));
        EXPECT_EQ(daysOf(DayRollupStore::rollups("2024-01-08", "2024-01-14", QStringLiteral("G"), db)),
                  (std::vector<QString>{"2024-01-08/G", "2024-01-10/G", "2024-01-14/G"}));
        EXPECT_EQ(DayRollupStore::allGoalsRollup("2024-01-10", db), rollup("2024-01-10", std::nullopt, 60));
        EXPECT_EQ(DayRollupStore::rollup("2024-01-10", "G", db), rollup("2024-01-10", QStringLiteral("G"), 60));
        EXPECT_EQ(DayRollupStore::rollup("2024-01-11", "G", db), std::nullopt);
    });
}

TEST_F(RollupStoresTest, DayRollupReplaceKeepsOneAllGoalsRowAndRollsBackWithItsWrite)
{
    database->write([](Connection &db) {
        for (int i = 0; i < 2; ++i)
            DayRollupStore::replace("2024-01-10", [] { return std::vector{rollup("2024-01-10", std::nullopt, 60)}; }, db);
    });
    EXPECT_EQ(rowsOf("day_rollup"), 1);

    // A producer that fails after the delete: the enclosing write puts the day back.
    EXPECT_THROW(database->write([](Connection &db) {
        DayRollupStore::replace("2024-01-10", []() -> std::vector<DayRollup> { throw DecodingError(QStringLiteral("broken")); }, db);
    }),
                 DecodingError);
    EXPECT_EQ(rowsOf("day_rollup"), 1);
    // Two rows of one goal on one day clash on the key.
    EXPECT_THROW(database->write([](Connection &db) {
        DayRollupStore::replace("2024-01-10", [] {
            return std::vector{rollup("2024-01-10", QStringLiteral("G"), 1), rollup("2024-01-10", QStringLiteral("G"), 2)};
        }, db);
    }),
                 DatabaseError);
    database->write([](Connection &db) { DayRollupStore::deleteAll(db); });
    EXPECT_EQ(rowsOf("day_rollup"), 0);
}

TEST_F(RollupStoresTest, CategoryRollupsStorePositiveSecondsAndSumOverAClosedRange)
{
    database->write([](Connection &db) {
        CategoryRollupStore::replace("2024-01-10", {{"dev", 600}, {"media", 0}, {"system", -5}}, db);
        CategoryRollupStore::replace("2024-01-11", {{"dev", 300}, {"writing", 800}}, db);
        CategoryRollupStore::replace("2024-01-12", {{"media", 50}}, db);
    });
    EXPECT_EQ(count("SELECT count(*) FROM category_day_rollup WHERE day = '2024-01-10'"), 1);
    database->write([](Connection &db) {
        EXPECT_EQ(CategoryRollupStore::bucketTotals("2024-01-10", "2024-01-11", db),
                  (std::vector<std::pair<QString, qint64>>{{"dev", 900}, {"writing", 800}}));
        EXPECT_EQ(CategoryRollupStore::total("2024-01-10", "2024-01-12", db), 1750);
        EXPECT_EQ(CategoryRollupStore::total("2023-01-01", "2023-12-31", db), 0);

        CategoryRollupStore::replace("2024-01-10", {}, db);
        EXPECT_FALSE(CategoryRollupStore::hasRows("2024-01-10", db));
        EXPECT_TRUE(CategoryRollupStore::hasRows("2024-01-11", db));
    });
}

TEST_F(RollupStoresTest, ScoreDaysReplaceTheWholeTableAndReadAClosedRange)
{
    const std::vector<ScoreDay> days{{"2024-01-10", 1.5, 61.25}, {"2024-01-11", 0, 57.0}, {"2024-01-12", 2.75, 60.125}};
    database->write([&](Connection &db) {
        ScoreDayStore::replaceAll({{"2023-12-31", 9, 99}}, db);
        ScoreDayStore::replaceAll(days, db);
    });
    database->read([&](Connection &db) {
        EXPECT_EQ(ScoreDayStore::range("2024-01-10", "2024-01-11", db), (std::vector<ScoreDay>{days[0], days[1]}));
        EXPECT_EQ(ScoreDayStore::latest(db), days[2]);
        EXPECT_EQ(ScoreDayStore::scoreDay("2024-01-11", db), days[1]);
        EXPECT_EQ(ScoreDayStore::scoreDay("2023-12-31", db), std::nullopt);
    });
    EXPECT_THROW(database->write([&](Connection &db) { ScoreDayStore::replaceAll({days[0], days[0]}, db); }), DatabaseError);
    EXPECT_EQ(rowsOf("score_day"), 3);
    database->write([](Connection &db) { ScoreDayStore::replaceAll({}, db); });
    database->read([](Connection &db) { EXPECT_EQ(ScoreDayStore::latest(db), std::nullopt); });
}
