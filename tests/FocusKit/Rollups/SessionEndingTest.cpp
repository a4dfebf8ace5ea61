#include "FocusKit/Rollups/SessionEnding.h"

#include "FocusKit/Rollups/PerformanceScore.h"
#include "FocusKit/Rollups/TargetRuleCache.h"
#include "FocusKit/Storage/Sqlite/DatabaseError.h"
#include "FocusKit/Storage/Stores/IntervalCache.h"
#include "FocusKit/Storage/Stores/IntervalStore.h"
#include "FocusKit/Storage/Mappings/ScoreDayMapping.h"
#include "FocusKit/Storage/Mappings/SessionTargetMapping.h"
#include "FocusKit/Base/TimeOrderError.h"

#include "RollupFixture.h"

#include <functional>

using namespace focuskit;
using focuskit::testing::RollupFixture;

namespace {
const QString firefox = QStringLiteral("firefox-esr");
const QString files = QStringLiteral("org.gnome.Nautilus");
const QString github = QStringLiteral("github.com");

struct SessionEndingTest : RollupFixture
{
    void addSessionTarget(const QString &sessionId, const QString &host)
    {
        SessionTarget target{sessionId, TargetKind::site, std::nullopt, host, std::nullopt};
        queue.write([&](Connection &db) { Records::insert(target, db); });
    }

    std::optional<SessionOutcome> end(const QString &id, double at, double now, double grace = 5)
    {
        return queue.write([&](Connection &db) {
            return SessionEnding::end(id, at, SessionEndReason::completed, calendar, grace, now, db);
        });
    }

    Session session(const QString &id)
    {
        return queue.read([&](Connection &db) { return *Records::fetchByKey<Session>(db, {id}); });
    }

    std::vector<FocusRun> runs()
    {
        return queue.read([](Connection &db) {
            return Records::fetchAll<FocusRun>(db, QStringLiteral("SELECT * FROM focus_run ORDER BY ordinal"));
        });
    }

    /** A session of goal "g" from 10:00 on 5 March, measured against github.com: 30 minutes of focus
        (with 3 s of drift folded into it), 10 of drift, 5 idle, then focus in an interval still open. */
    Session addWorkedSession()
    {
        addGoal(QStringLiteral("g"));
        addTarget(QStringLiteral("g"), TargetKind::site, github); // for the category rollup
        const Session running = addSession(QStringLiteral("S"), QStringLiteral("g"), at(2024, 3, 5, 10), std::nullopt);
        addSessionTarget(running.id, github);
        addInterval(at(2024, 3, 5, 9, 50), at(2024, 3, 5, 10, 20), ActivityState::active, firefox, github);
        addInterval(at(2024, 3, 5, 10, 20), at(2024, 3, 5, 10, 20, 3), ActivityState::active, files);
        addInterval(at(2024, 3, 5, 10, 20, 3), at(2024, 3, 5, 10, 30), ActivityState::active, firefox, github);
        addInterval(at(2024, 3, 5, 10, 30), at(2024, 3, 5, 10, 40), ActivityState::active, files);
        addInterval(at(2024, 3, 5, 10, 40), at(2024, 3, 5, 10, 45), ActivityState::idle);
        addInterval(at(2024, 3, 5, 10, 45), std::nullopt, ActivityState::active, firefox, github);
        return running;
    }
};
} // namespace

TEST_F(SessionEndingTest, EndStoresSummaryRunsRollupsAndScoreTogether)
{
    addSession(QStringLiteral("earlier"), std::nullopt, at(2024, 3, 3, 9), at(2024, 3, 3, 10));
    addWorkedSession();
    const double endAt = at(2024, 3, 5, 11, 0, 0.5);

    const std::optional<SessionOutcome> outcome = end(QStringLiteral("S"), endAt, endAt);
    ASSERT_TRUE(outcome);
    EXPECT_DOUBLE_EQ(outcome->focused, 2700.5);
    EXPECT_DOUBLE_EQ(outcome->drift, 600);
    EXPECT_DOUBLE_EQ(outcome->idle, 300);
    EXPECT_EQ(outcome->interruptions, 1);
    EXPECT_DOUBLE_EQ(outcome->longestFocus, 1800);

    const Session ended = session(QStringLiteral("S"));
    EXPECT_EQ(ended.endedAt, endAt);
    EXPECT_EQ(ended.endReason, SessionEndReason::completed);
    EXPECT_EQ(ended.focusedSeconds, 2701); // 2700.5 rounds away from zero
    EXPECT_EQ(ended.driftSeconds, 600);
    EXPECT_EQ(ended.idleSeconds, 300);
    EXPECT_EQ(ended.interruptions, 1);
    EXPECT_EQ(ended.longestFocusSeconds, 1800);

    const std::vector<FocusRun> stored = runs();
    ASSERT_EQ(stored.size(), 4u);
    const std::vector<std::tuple<RunKind, qint64, qint64, std::optional<RunEndReason>>> expectedRuns{
        {RunKind::focused, 1800, 0, RunEndReason::drift},
        {RunKind::drift, 600, 1800, RunEndReason::idle},
        {RunKind::idle, 300, 2400, RunEndReason::drift},
        {RunKind::focused, 901, 2700, RunEndReason::sessionEnd},
    };
    for (size_t i = 0; i < stored.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(stored[i].ordinal, qint64(i));
        EXPECT_EQ(stored[i].goalId, QStringLiteral("g"));
        EXPECT_EQ(std::tuple(stored[i].kind, stored[i].seconds, stored[i].offsetSeconds, stored[i].endedBy),
                  expectedRuns[i]);
    }

    EXPECT_EQ(dayRollups(), (std::vector<DayRollup>{
                                {QStringLiteral("2024-03-05"), std::nullopt, 2701, 3301, 600, 1, 1, 1800},
                                {QStringLiteral("2024-03-05"), QStringLiteral("g"), 2701, 3301, 600, 1, 1, 1800},
                            }));
    // The open interval counts up to now, not to midnight.
    EXPECT_EQ(buckets(QStringLiteral("2024-03-05")),
              (std::map<QString, qint64>{{QStringLiteral("goal:g"), 1800 + 597 + 901}, {QStringLiteral("other"), 603}}));

    const std::vector<ScoreDay> scores = queue.read([](Connection &db) {
        return Records::fetchAll<ScoreDay>(db, QStringLiteral("SELECT * FROM score_day ORDER BY day"));
    });
    EXPECT_EQ(scores, PerformanceScore::series({{QStringLiteral("2024-03-03"), {}},
                                                {QStringLiteral("2024-03-04"), {}},
                                                {QStringLiteral("2024-03-05"), {2701, 3301, 1800}}}));

    // A second end finds the session ended: nothing is returned and nothing changes.
    EXPECT_FALSE(end(QStringLiteral("S"), endAt + 60, endAt + 60));
    EXPECT_EQ(session(QStringLiteral("S")), ended);
    EXPECT_EQ(runs().size(), 4u);
    EXPECT_FALSE(end(QStringLiteral("missing"), endAt, endAt));
}

TEST_F(SessionEndingTest, AFailureMidwayStoresNothing)
{
    addWorkedSession();
    queue.write([](Connection &db) {
        db.execute(QStringLiteral("CREATE TEMP TRIGGER refuse_scores BEFORE INSERT ON main.score_day "
                                  "BEGIN SELECT RAISE(ABORT, 'injected failure'); END"));
    });
    const double endAt = at(2024, 3, 5, 11);
    EXPECT_THROW(end(QStringLiteral("S"), endAt, endAt), DatabaseError);

    EXPECT_TRUE(session(QStringLiteral("S")).isRunning());
    EXPECT_FALSE(session(QStringLiteral("S")).focusedSeconds);
    EXPECT_EQ(count("focus_run"), 0);
    EXPECT_EQ(count("day_rollup"), 0);
    EXPECT_EQ(count("category_day_rollup"), 0);
}

TEST_F(SessionEndingTest, EndingAtTheStartStoresZerosAndNoRunsAndBeforeItIsRefused)
{
    const Session running = addSession(QStringLiteral("S"), std::nullopt, at(2024, 3, 5, 10), std::nullopt);
    addInterval(at(2024, 3, 5, 9), at(2024, 3, 5, 11));
    // a clock set back would give an end before the start: nothing of it is stored
    EXPECT_THROW(end(QStringLiteral("S"), running.startedAt - 60, at(2024, 3, 5, 11)), TimeOrderError);
    EXPECT_FALSE(session(QStringLiteral("S")).endedAt);

    const std::optional<SessionOutcome> outcome = end(QStringLiteral("S"), running.startedAt, at(2024, 3, 5, 11));
    ASSERT_TRUE(outcome);
    EXPECT_EQ(*outcome, SessionOutcome{});
    const Session ended = session(QStringLiteral("S"));
    EXPECT_EQ(ended.endedAt, running.startedAt);
    EXPECT_EQ(std::tuple(ended.focusedSeconds, ended.driftSeconds, ended.idleSeconds, ended.interruptions,
                         ended.longestFocusSeconds),
              std::tuple(std::optional<qint64>(0), std::optional<qint64>(0), std::optional<qint64>(0),
                         std::optional<qint64>(0), std::optional<qint64>(0)));
    EXPECT_EQ(count("focus_run"), 0);
}

TEST_F(SessionEndingTest, ASessionPastMidnightRebuildsOnlyItsStartDay)
{
    addSession(QStringLiteral("late"), std::nullopt, at(2024, 3, 4, 23, 50), std::nullopt);
    addInterval(at(2024, 3, 4, 23, 50), at(2024, 3, 5, 0, 20));
    end(QStringLiteral("late"), at(2024, 3, 5, 0, 20), at(2024, 3, 5, 0, 20));

    const std::vector<DayRollup> rows = dayRollups();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].day, QStringLiteral("2024-03-04"));
    EXPECT_EQ(rows[0].driftSeconds, 1800); // no rules: all drift, all on the start day
    EXPECT_EQ(buckets(QStringLiteral("2024-03-04")), (std::map<QString, qint64>{{QStringLiteral("other"), 600}}));
    EXPECT_TRUE(buckets(QStringLiteral("2024-03-05")).empty());
}

TEST_F(SessionEndingTest, LiveOutcomeUsesSessionTargetsElseTheGoalsWorkList)
{
    addGoal(QStringLiteral("g"));
    addTarget(QStringLiteral("g"), TargetKind::site, github);
    addInterval(at(2024, 3, 5, 10), std::nullopt, ActivityState::active, firefox, github);
    const double now = at(2024, 3, 5, 10, 10);

    const auto outcomeOf = [&](const Session &session) {
        return queue.read([&](Connection &db) { return SessionEnding::outcome(session, now, 5, db); });
    };
    const Session withTargets = addSession(QStringLiteral("targets"), QStringLiteral("g"), at(2024, 3, 5, 10), std::nullopt);
    addSessionTarget(withTargets.id, QStringLiteral("example.org")); // its own list wins over the goal's
    const Session goalOnly = addSession(QStringLiteral("goal"), QStringLiteral("g"), at(2024, 3, 5, 10), std::nullopt);
    const Session neither = addSession(QStringLiteral("none"), std::nullopt, at(2024, 3, 5, 10), std::nullopt);

    EXPECT_DOUBLE_EQ(outcomeOf(withTargets).drift, 600);
    EXPECT_DOUBLE_EQ(outcomeOf(goalOnly).focused, 600); // the open interval counts up to now
    EXPECT_DOUBLE_EQ(outcomeOf(neither).drift, 600);
    // A running session that has not begun yet: the empty outcome.
    Session future = neither;
    future.startedAt = now + 1;
    EXPECT_EQ(outcomeOf(future), SessionOutcome{});
}

// The live outcome keeps its reads from one second to the next; whatever happened in between, it
// must equal the outcome read afresh.
TEST(SessionEndingLive, TheKeptOutcomeEqualsAFreshOneAfterEveryChange)
{
    focuskit::testing::MigratedFile file;
    DatabaseQueue &queue = file.queue;
    Connection otherProcess = Connection::openFile(file.path);
    const double t = 1'700'000'000;
    const auto active = [](double start, std::optional<double> end, const char *bundleId) {
        ActivityInterval interval;
        interval.startedAt = start;
        interval.endedAt = end;
        interval.bundleId = QString::fromLatin1(bundleId);
        interval.appName = interval.bundleId;
        return interval;
    };
    const auto closeOpenAndStart = [&](double at, const char *bundleId) {
        return [=](Connection &db) {
            IntervalStore::close(*IntervalStore::latestOpen(db), at, db);
            ActivityInterval next = active(at, std::nullopt, bundleId);
            Records::insert(next, db);
        };
    };
    const ActivityInterval open = queue.write([&](Connection &db) {
        db.execute(QStringLiteral("INSERT INTO goal (id, name, color_hex, created_at) VALUES ('G', 'Thesis', '#123456', 0)"));
        db.execute(QStringLiteral("INSERT INTO work_target (id, goal_id, kind, bundle_id, added_at) "
                                  "VALUES ('W', 'G', 'app', 'org.editor', 0)"));
        db.execute(QStringLiteral("INSERT INTO session (id, goal_id, started_at, planned_seconds) VALUES ('S', 'G', ?, 3600)"), {t});
        ActivityInterval before = active(t - 50, t + 60, "org.editor");
        Records::insert(before, db);
        ActivityInterval front = active(t + 60, std::nullopt, "org.editor");
        Records::insert(front, db);
        return front;
    });
    Session session;
    session.id = QStringLiteral("S");
    session.goalId = QStringLiteral("G");
    session.startedAt = t;
    session.plannedSeconds = 3600;

    // What the tracker holds before writing it: the open interval closed, a drift interval opened.
    ActivityInterval closedInMemory = open;
    closedInMemory.endedAt = t + 102;
    const std::vector<ActivityInterval> switchedToChat{closedInMemory, active(t + 102, std::nullopt, "org.chat")};
    const auto nothing = [](Connection &) {};
    struct Step
    {
        const char *what;
        std::function<void(Connection &)> write;
        bool byOtherProcess;
        double now;
        double grace;
        std::vector<ActivityInterval> unwritten;
        // nothing was written since the last outcome: the kept rows answer without a read
        bool keptAnswers = false;
    };
    const std::vector<Step> steps{
        {"first second", nothing, false, t + 100, 5, {}},
        {"a second later, nothing written", nothing, false, t + 101, 5, {}, true},
        {"a switch the tracker has not written yet", nothing, false, t + 103, 5, switchedToChat, true},
        {"its drift crosses the grace", nothing, false, t + 110, 5, switchedToChat, true},
        {"the switch is written", closeOpenAndStart(t + 102, "org.chat"), false, t + 111, 5, {}},
        {"the drift interval closes", closeOpenAndStart(t + 115, "org.editor"), false, t + 116, 5, {}},
        {"the session gets rules of its own",
         [](Connection &db) {
             db.execute(QStringLiteral("INSERT INTO session_target (session_id, kind, bundle_id) VALUES ('S', 'app', 'org.chat')"));
         },
         false, t + 117, 5, {}},
        {"the grace setting changes", nothing, false, t + 118, 30, {}, true},
        {"the clock steps back", nothing, false, t + 90, 30, {}, true},
        {"the clock steps forward", nothing, false, t + 4000, 30, {}, true},
        {"another process writes an interval", closeOpenAndStart(t + 4000, "org.term"), true, t + 4001, 30, {}},
        {"another process changes the rules",
         [](Connection &db) { db.execute(QStringLiteral("DELETE FROM session_target")); }, true, t + 4002, 30, {}},
        {"a second later, nothing written", nothing, false, t + 4003, 30, {}, true},
    };
    IntervalCache keptIntervals;
    TargetRuleCache keptRules;
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        if (step.byOtherProcess)
            step.write(otherProcess);
        else
            queue.write(step.write);
        // As the live outcome runs: outside a transaction first, in a read only when that declines.
        const std::optional<SessionOutcome> keptWithoutRead = queue.readWithoutTransaction([&](Connection &db) {
            return SessionEnding::keptOutcome(session, step.now, step.grace, keptIntervals, keptRules, db,
                                              db.dataVersion(), step.unwritten);
        });
        EXPECT_EQ(keptWithoutRead.has_value(), step.keptAnswers);
        queue.read([&](Connection &db) {
            IntervalCache freshIntervals;
            TargetRuleCache freshRules;
            const SessionOutcome fresh =
                SessionEnding::outcome(session, step.now, step.grace, freshIntervals, freshRules, db, step.unwritten);
            if (keptWithoutRead) {
                EXPECT_EQ(*keptWithoutRead, fresh);
            }
            const SessionOutcome kept =
                SessionEnding::outcome(session, step.now, step.grace, keptIntervals, keptRules, db, step.unwritten);
            EXPECT_EQ(kept, fresh);
            if (step.unwritten.empty()) {
                EXPECT_EQ(kept, SessionEnding::outcome(session, step.now, step.grace, db));
            }
        });
    }
}
