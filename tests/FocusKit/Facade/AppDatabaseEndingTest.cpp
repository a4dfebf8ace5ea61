#include "FocusKit/Facade/AppDatabase.h"

#include "FocusKit/Storage/Mappings/ActivityIntervalMapping.h"
#include "FocusKit/Storage/Stores/IntervalStore.h"
#include "FocusKit/Storage/Stores/ScoreDayStore.h"
#include "FocusKit/Base/TimeOrderError.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace focuskit;

namespace {
// 10:00 UTC on 5 March 2024.
constexpr double start = 1709632800.0;
const QString editor = QStringLiteral("com.example.Editor");

// Starts a 30-minute session "S" at 10:00 for the goal "G", whose one work app is the editor.
Session startWriting(AppDatabase &database, bool hardStop = false)
{
    Goal goal;
    goal.id = QStringLiteral("G");
    goal.name = QStringLiteral("Write");
    goal.colorHex = QStringLiteral("#4CD676");
    Session session;
    session.id = QStringLiteral("S");
    session.goalId = goal.id;
    session.startedAt = start;
    session.plannedSeconds = 1800;
    session.hardStop = hardStop;
    database.startSession(
        session, goal, {WorkTarget{QStringLiteral("T"), goal.id, TargetKind::app, editor, std::nullopt, std::nullopt, start}});
    return session;
}
} // namespace

TEST(AppDatabaseEnding, EndsWithTheClocksNowAndMaintainsInOneWriteEach)
{
    double clock = start + 600;
    AppDatabase database(DatabaseLocation::inMemory(), [&clock] { return clock; });
    const Calendar calendar{QTimeZone::utc(), Qt::Monday};
    const Session session = startWriting(database);
    database.write([&](Connection &db) {
        ActivityInterval open;
        open.startedAt = start - 60;
        open.state = ActivityState::active;
        open.bundleId = editor;
        Records::insert(open, db);
    });

    EXPECT_DOUBLE_EQ(database.outcome(session, start + 300, 5).focused, 300);
    // Ended at 10:20 while the clock says 10:10: the open interval counts only up to the clock.
    const std::optional<SessionOutcome> outcome =
        database.endSession(session.id, start + 1200, SessionEndReason::endedEarly, calendar, 5);
    ASSERT_TRUE(outcome);
    EXPECT_DOUBLE_EQ(outcome->focused, 600);
    EXPECT_DOUBLE_EQ(outcome->idle, 600);
    EXPECT_EQ(database.runs(session.id).size(), 2u);
    EXPECT_EQ(database.dayTotals(QStringLiteral("2024-03-05")).focused, 600);
    EXPECT_FALSE(database.endSession(session.id, start + 1800, SessionEndReason::completed, calendar, 5));

    // A day later: the 5th already has rows from the end; nothing is pruned with retention 0.
    clock = start + 86400;
    EXPECT_EQ(database.runMaintenance(clock, 0, calendar), RetentionPruner::Report::empty);
    const qint64 goalSeconds = database.read([](Connection &db) {
        return db.scalar(QStringLiteral("SELECT seconds FROM category_day_rollup WHERE day = '2024-03-05' AND bucket = 'goal:G'"))
            .toLongLong();
    });
    EXPECT_EQ(goalSeconds, 660); // from 09:59 to the clock at 10:10
}

TEST(AppDatabaseEnding, AHardStopEndedAfterASleepLeavesTheDaysSinceToTheNextMaintenance)
{
    double clock = start;
    AppDatabase database(DatabaseLocation::inMemory(), [&clock] { return clock; });
    const Calendar calendar{QTimeZone::utc(), Qt::Monday};
    const Session session = startWriting(database, /*hardStop=*/true);
    database.write([&](Connection &db) {
        ActivityInterval work;
        work.startedAt = start;
        work.endedAt = start + 1800;
        work.state = ActivityState::active;
        work.bundleId = editor;
        Records::insert(work, db);
    });
    const auto scoredDays = [&] {
        return database.read([](Connection &db) {
            QStringList days;
            for (const ScoreDay &day : ScoreDayStore::range(QStringLiteral("2024-01-01"), QStringLiteral("2024-12-31"), db))
                days.append(day.day);
            return days;
        });
    };

    // The machine slept from 10:10 on the 5th to the 8th. On waking, the day's maintenance runs
    // first, then the session is ended at its planned end.
    clock = start + 3 * 86400;
    database.runMaintenance(clock, 0, calendar);
    ASSERT_TRUE(database.endSession(session.id, start + 1800, SessionEndReason::completed, calendar, 5));
    EXPECT_EQ(scoredDays(), QStringList{QStringLiteral("2024-03-05")});

    clock += 86400;
    database.runMaintenance(clock, 0, calendar);
    EXPECT_EQ(scoredDays(), (QStringList{"2024-03-05", "2024-03-06", "2024-03-07", "2024-03-08", "2024-03-09"}));
}

TEST(AppDatabaseEnding, RefusesASessionOrIntervalThatEndsBeforeItStarts)
{
    AppDatabase database(DatabaseLocation::inMemory(), [] { return start; });
    const Calendar calendar{QTimeZone::utc(), Qt::Monday};
    const Session session = startWriting(database);

    EXPECT_THROW(database.endSession(session.id, start - 3563, SessionEndReason::endedEarly, calendar, 5), TimeOrderError);
    EXPECT_EQ(database.recentSessions(5), std::vector<Session>{session}) << "still running, nothing stored";
    EXPECT_TRUE(database.runs(session.id).empty());

    Session ended = session;
    ended.id = QStringLiteral("S2");
    ended.endedAt = start - 1;
    EXPECT_THROW(database.insertSession(ended), TimeOrderError);

    ActivityInterval backwards;
    backwards.startedAt = start;
    backwards.endedAt = start - 0.5;
    backwards.state = ActivityState::idle;
    EXPECT_THROW(database.write([&](Connection &db) { IntervalStore::insert(backwards, db); }), TimeOrderError);
    EXPECT_EQ(database.read([](Connection &db) { return db.scalar(QStringLiteral("SELECT count(*) FROM activity_interval")); }).toInt(), 0);

    // the same instant is a session of no length, which is allowed
    EXPECT_TRUE(database.endSession(session.id, start, SessionEndReason::endedEarly, calendar, 5));
}
