#include "FocusKit/Analytics/DashboardSnapshot.h"

#include "AnalyticsDatabase.h"

#include "FocusKit/Rollups/CalendarDay.h"

#include <gtest/gtest.h>

#include <random>

using namespace focuskit;
using focuskit::testing::AnalyticsDatabase;
using Range = DashboardSnapshot::Range;

namespace {

FocusRun run(const QString &sessionId, RunKind kind, double start, qint64 seconds, qint64 ordinal,
             std::optional<QString> bundleId = std::nullopt, std::optional<QString> host = std::nullopt,
             std::optional<QString> appName = std::nullopt)
{
    FocusRun run;
    run.sessionId = sessionId;
    run.kind = kind;
    run.startedAt = start;
    run.endedAt = start + double(seconds);
    run.seconds = seconds;
    run.ordinal = ordinal;
    run.bundleId = std::move(bundleId);
    run.appName = std::move(appName);
    run.host = std::move(host);
    run.endedBy = RunEndReason::sessionEnd;
    return run;
}

std::vector<QString> dayKeys(const std::vector<DashboardSnapshot::WallDay> &wall)
{
    std::vector<QString> keys;
    for (const auto &day : wall)
        keys.push_back(day.day);
    return keys;
}

} // namespace

class DashboardSnapshotTest : public AnalyticsDatabase
{
protected:
    DashboardSnapshot snapshot(Range range = Range::month)
    {
        return database.read([&](Connection &db) { return DashboardSnapshot::build(range, now, calendar, db); });
    }
    const QDate monday{2024, 3, 11};
    const QDate wednesday{2024, 3, 13};
};

TEST(DashboardSnapshotRangeTest, RawValuesAndDays)
{
    EXPECT_EQ(allCases<Range>(), (std::vector<Range>{Range::week, Range::month, Range::quarter}));
    EXPECT_EQ(parseEnum<Range>(QStringLiteral("90D")), Range::quarter);
    EXPECT_EQ(toString(Range::week), QStringLiteral("7D"));
    for (const char *unknown : {"7d", "1Y", "", " 30D"})
        EXPECT_FALSE(parseEnum<Range>(QString::fromLatin1(unknown))) << unknown;
    EXPECT_EQ(DashboardSnapshot::days(Range::month), 30);
}

TEST_F(DashboardSnapshotTest, RangeCoversWholeCalendarDaysEndingToday)
{
    now = at(wednesday, 0, 5);
    EXPECT_EQ(DashboardSnapshot::rangeStart(Range::week, now, calendar), at(QDate(2024, 3, 7), 0));
    // across the change to summer time (31 March) the range still starts at local midnight
    now = at(QDate(2024, 4, 2), 10);
    EXPECT_EQ(DashboardSnapshot::rangeStart(Range::week, now, calendar), at(QDate(2024, 3, 27), 0));
    EXPECT_EQ(DashboardSnapshot::rangeStart(Range::quarter, now, calendar), at(QDate(2024, 1, 4), 0));
}

TEST_F(DashboardSnapshotTest, EmptyDatabaseGivesAnEmptySnapshotWithAWeekWall)
{
    const DashboardSnapshot empty = snapshot(Range::week);
    EXPECT_EQ(empty.generatedAt, now);
    EXPECT_EQ(empty.range, Range::week);
    EXPECT_EQ(empty.today, RangeQuery::Totals{});
    EXPECT_FALSE(empty.running);
    ASSERT_EQ(empty.wall.size(), 7u);
    for (const auto &day : empty.wall)
        EXPECT_TRUE(day.sessions.empty());
    EXPECT_TRUE(empty.scores.empty());
    EXPECT_FALSE(empty.todayBreakdown);
    EXPECT_TRUE(empty.goals.empty());
    EXPECT_TRUE(empty.recents.empty());
    EXPECT_TRUE(empty.slices.empty());
    EXPECT_EQ(empty.trackedSeconds, 0);
    EXPECT_EQ(empty.behaviour, DashboardSnapshot::Behaviour{});
    EXPECT_TRUE(empty.suggestions.empty());
    EXPECT_TRUE(empty.activities.empty());
    EXPECT_FALSE(empty.latestScore());
    EXPECT_FALSE(empty.scoreChange());
}

TEST_F(DashboardSnapshotTest, MessyDataStillGivesAWellFormedSnapshot)
{
    // goals without targets, a set-aside goal, sessions of a deleted goal, a session without runs,
    // a running session and activity that is still open
    goal(QStringLiteral("Bare"));
    goal(QStringLiteral("Aside"), GoalState::setAside);
    session(QStringLiteral("Orphan"), at(monday, 9), at(monday, 10), QStringLiteral("Deleted"));
    store(run(QStringLiteral("Orphan"), RunKind::focused, at(monday, 9), 3600, 0, QStringLiteral("org.editor")));
    session(QStringLiteral("NoRuns"), at(monday, 11), at(monday, 11, 30));
    session(QStringLiteral("Running"), at(wednesday, 14), std::nullopt, QStringLiteral("Bare"));
    interval(at(wednesday, 14), std::nullopt, QStringLiteral("org.editor"));
    store(CategoryDayRollup{CalendarDay::key(now, calendar), QStringLiteral("goal:Deleted"), 600});

    for (Range range : allCases<Range>()) {
        const DashboardSnapshot result = snapshot(range);
        ASSERT_TRUE(result.running);
        EXPECT_EQ(result.running->id, QStringLiteral("Running"));
        EXPECT_EQ(result.goals.size(), 1u); // the set-aside goal has no row
        ASSERT_EQ(result.recents.size(), 2u);
        EXPECT_EQ(result.recents[0].session.id, QStringLiteral("NoRuns"));
        EXPECT_TRUE(result.recents[0].timeline.empty());
        EXPECT_FALSE(result.recents[1].goal);
        ASSERT_EQ(result.slices.size(), 1u);
        EXPECT_EQ(result.slices[0].label, QStringLiteral("Goal:Deleted"));
        EXPECT_FALSE(result.slices[0].colorHex);
        EXPECT_TRUE(result.suggestions.empty());
        for (const auto &day : result.wall)
            for (const Session &session : day.sessions)
                EXPECT_NE(session.id, QStringLiteral("Running"));
    }
}

TEST_F(DashboardSnapshotTest, TodayTotalsBreakdownAndScores)
{
    const QString today = CalendarDay::key(now, calendar);
    store(DayRollup{today, std::nullopt, 7200, 9000, 1800, 3, 2, 3000});
    store(ScoreDay{CalendarDay::key(at(monday, 12), calendar), 1.0, 50.0});
    store(ScoreDay{today, 2.0, 57.5});
    store(ScoreDay{QStringLiteral("2023-01-01"), 1.0, 10.0}); // outside every range

    const DashboardSnapshot result = snapshot(Range::week);
    EXPECT_EQ(result.today.focused, 7200);
    EXPECT_EQ(result.today.sessions, 3);
    ASSERT_TRUE(result.todayBreakdown);
    EXPECT_DOUBLE_EQ(result.todayBreakdown->focusedHours, 2.0);
    EXPECT_DOUBLE_EQ(result.todayBreakdown->quality, 0.8);
    EXPECT_DOUBLE_EQ(result.todayBreakdown->depth, 50.0 / 180.0 + 1.0);
    EXPECT_DOUBLE_EQ(result.todayBreakdown->points, 2.0 * 0.8 * (50.0 / 180.0 + 1.0));
    ASSERT_EQ(result.scores.size(), 2u);
    EXPECT_EQ(result.latestScore(), result.scores.back());
    EXPECT_DOUBLE_EQ(*result.scoreChange(), 7.5);
}

TEST_F(DashboardSnapshotTest, SlicesNameGoalBucketsAndCapitaliseCategories)
{
    Goal thesis = goal(QStringLiteral("g1"), GoalState::archived); // any state names its bucket
    const QString today = CalendarDay::key(now, calendar);
    store(CategoryDayRollup{today, QStringLiteral("dev"), 900});
    store(CategoryDayRollup{CalendarDay::key(at(monday, 9), calendar), QStringLiteral("dev"), 300});
    store(CategoryDayRollup{today, QStringLiteral("goal:g1"), 1000});
    store(CategoryDayRollup{today, QStringLiteral("goal:g2"), 100});

    const DashboardSnapshot result = snapshot();
    EXPECT_EQ(result.slices, (std::vector<DashboardSnapshot::Slice>{
                                 {QStringLiteral("dev"), QStringLiteral("Dev"), 1200, std::nullopt},
                                 {QStringLiteral("goal:g1"), thesis.name, 1000, thesis.colorHex},
                                 {QStringLiteral("goal:g2"), QStringLiteral("Goal:G2"), 100, std::nullopt},
                             }));
    EXPECT_EQ(result.trackedSeconds, 2300);
}

TEST_F(DashboardSnapshotTest, ActivitiesOfFinishedSessionsStartedInTheRange)
{
    now = at(wednesday, 15);
    const double first = DashboardSnapshot::rangeStart(Range::week, now, calendar);
    session(QStringLiteral("A"), first, first + 600);
    store(run(QStringLiteral("A"), RunKind::focused, first, 120, 0, QStringLiteral("org.editor"), std::nullopt,
              QStringLiteral("Editor")));
    store(run(QStringLiteral("A"), RunKind::drift, first + 120, 30, 1, QStringLiteral("org.editor")));
    store(run(QStringLiteral("A"), RunKind::idle, first + 150, 400, 2, QStringLiteral("org.editor")));
    store(run(QStringLiteral("A"), RunKind::drift, first + 550, 50, 3, QStringLiteral("org.browser"),
              QStringLiteral("news.example")));
    // started a second before the range: not counted, though its runs lie inside
    session(QStringLiteral("Before"), first - 1, first + 600);
    store(run(QStringLiteral("Before"), RunKind::focused, first + 10, 500, 0, QStringLiteral("org.other")));
    // equal totals are ordered by identity
    session(QStringLiteral("B"), first + 3600, first + 4000);
    store(run(QStringLiteral("B"), RunKind::focused, first + 3600, 150, 0, QStringLiteral("org.zed")));
    // running: never listed
    session(QStringLiteral("Running"), at(wednesday, 14), std::nullopt);
    store(run(QStringLiteral("Running"), RunKind::focused, at(wednesday, 14), 900, 0, QStringLiteral("org.live")));

    const auto activities = database.read(
        [&](Connection &db) { return DashboardSnapshot::loadActivities(first, now, db); });
    EXPECT_EQ(activities, (std::vector<DashboardSnapshot::Activity>{
                              {QStringLiteral("app:org.editor"), QStringLiteral("org.editor"), std::nullopt,
                               QStringLiteral("Editor"), 120, 30, 1},
                              {QStringLiteral("app:org.zed"), QStringLiteral("org.zed"), std::nullopt,
                               QStringLiteral("org.zed"), 150, 0, 1},
                              {QStringLiteral("site:news.example"), QStringLiteral("org.browser"),
                               QStringLiteral("news.example"), QStringLiteral("news.example"), 0, 50, 1},
                          }));
}

// The totals are grouped, counted and ordered in code; they must stay those of the grouping
// statement that defines them, also for texts whose byte order differs from their letters' order.
std::vector<DashboardSnapshot::Activity> groupedByStatement(double from, double to, Connection &db)
{
    const QString statement = QStringLiteral(
        "SELECT CASE WHEN r.host IS NOT NULL THEN 'site:' || r.host\n"
        "            ELSE 'app:' || COALESCE(r.bundle_id, r.app_name, 'unknown') END AS identity,\n"
        "       MAX(r.bundle_id) AS bundle_id, r.host,\n"
        "       COALESCE(r.host, MAX(r.app_name), r.bundle_id, 'Unknown app') AS label,\n"
        "       SUM(CASE WHEN r.kind = 'focused' THEN r.seconds ELSE 0 END) AS focused,\n"
        "       SUM(CASE WHEN r.kind = 'drift' THEN r.seconds ELSE 0 END) AS drift,\n"
        "       COUNT(DISTINCT r.session_id) AS sessions\n"
        "FROM focus_run r JOIN session s ON s.id = r.session_id\n"
        "WHERE s.ended_at IS NOT NULL AND s.started_at >= ? AND s.started_at <= ?\n"
        "      AND r.kind IN ('focused', 'drift')\n"
        "GROUP BY identity\n"
        "ORDER BY focused + drift DESC, identity");
    std::vector<DashboardSnapshot::Activity> expected;
    for (const Row &row : db.rows(statement, {from, to}))
        expected.push_back({row.text(QStringLiteral("identity")), row.optionalText(QStringLiteral("bundle_id")),
                            row.optionalText(QStringLiteral("host")), row.text(QStringLiteral("label")),
                            row.integer(QStringLiteral("focused")), row.integer(QStringLiteral("drift")),
                            row.integer(QStringLiteral("sessions"))});
    return expected;
}

class DashboardActivitiesTest : public DashboardSnapshotTest
{
protected:
    // Twelve sessions a few hours apart from two hours before `first` on (the last one running),
    // each with 25 runs of random kinds, apps, sites and names.
    void storeRandomSessions(double first, const QString &prefix, std::mt19937 &random)
    {
        const std::vector<std::optional<QString>> bundles{std::nullopt, QStringLiteral("org.a"), QStringLiteral("org.b"),
                                                          QStringLiteral("firefox"), QStringLiteral("\u00d8rsted.app")};
        // U+FF21 sorts after an emoji in UTF-16 code units, before it in bytes and code points
        const std::vector<std::optional<QString>> names{std::nullopt, QStringLiteral("Alpha"), QStringLiteral("alpha"),
                                                        QStringLiteral("\u00c9diteur"), QStringLiteral("\uFF21pp"),
                                                        QStringLiteral("\U0001F600pp")};
        const std::vector<std::optional<QString>> hosts{std::nullopt, std::nullopt, QStringLiteral("news.example"),
                                                        QStringLiteral("\u00fcn\u00ef.example"),
                                                        QStringLiteral("\U0001F600.example")};
        const RunKind kinds[] = {RunKind::focused, RunKind::drift, RunKind::idle};
        const auto any = [&](const auto &choices) { return choices[std::size_t(random() % std::size(choices))]; };
        for (int s = 0; s < 12; ++s) {
            const QString id = prefix + QString::number(s);
            const double start = first - 7200 + s * 9000.0; // the first starts before the range
            session(id, start, s == 11 ? std::optional<double>() : start + 5000);
            for (int r = 0; r < 25; ++r)
                store(run(id, any(kinds), start + r * 200, 10 + qint64(random() % 300), r, any(bundles), any(hosts),
                          any(names)));
        }
    }
};

TEST_F(DashboardActivitiesTest, MatchTheGroupingStatement)
{
    std::mt19937 random(7);
    const double first = DashboardSnapshot::rangeStart(Range::month, now, calendar);
    storeRandomSessions(first, QStringLiteral("S"), random);
    // equal totals, ordered by identity
    for (const QString &host : {QStringLiteral("\uFF21.only"), QStringLiteral("\U0001F600.only")})
        store(run(QStringLiteral("S3"), RunKind::drift, first + 27000 + 5000, 7777, 100 + host.size(), std::nullopt, host));

    database.read([&](Connection &db) {
        const std::vector<DashboardSnapshot::Activity> expected = groupedByStatement(first, now, db);
        ASSERT_GT(expected.size(), 10u);
        EXPECT_EQ(DashboardSnapshot::loadActivities(first, now, db), expected);
    });
}

// The snapshot sums the runs its run cache keeps, which reach back further than a shorter range
// (to the longest range read before) and are brought up to date by reading only new rows.
TEST_F(DashboardActivitiesTest, FromKeptRunsMatchTheGroupingStatement)
{
    std::mt19937 random(11);
    RunCache runs(DashboardSnapshot::days(Range::quarter) * 86400.0);
    const auto check = [&](Range range) {
        SCOPED_TRACE(toString(range).toStdString());
        const double first = DashboardSnapshot::rangeStart(range, now, calendar);
        database.read([&](Connection &db) {
            const std::vector<DashboardSnapshot::Activity> expected = groupedByStatement(first, now, db);
            EXPECT_FALSE(expected.empty());
            EXPECT_EQ(DashboardSnapshot::loadActivities(first, now, runs, db), expected);
        });
    };
    storeRandomSessions(DashboardSnapshot::rangeStart(Range::quarter, now, calendar), QStringLiteral("Q"), random);
    storeRandomSessions(DashboardSnapshot::rangeStart(Range::week, now, calendar), QStringLiteral("W"), random);
    check(Range::quarter);
    // the runs of the sessions before the week are kept but do not count
    check(Range::week);
    storeRandomSessions(DashboardSnapshot::rangeStart(Range::month, now, calendar), QStringLiteral("M"), random);
    check(Range::week);
    check(Range::month);
}

TEST_F(DashboardSnapshotTest, WallHoldsTheCalendarWeekOfNow)
{
    // Sunday 23:50 to Monday: belongs to Sunday
    const QDate sunday(2024, 3, 10);
    session(QStringLiteral("Late"), at(sunday, 23, 50), at(monday, 0, 20));
    session(QStringLiteral("Mon"), at(monday, 9), at(monday, 10));
    session(QStringLiteral("Wed"), at(wednesday, 9), at(wednesday, 10));
    session(QStringLiteral("Running"), at(wednesday, 14), std::nullopt);

    const auto wallOf = [&](const Calendar &c) {
        return database.read([&](Connection &db) { return DashboardSnapshot::loadWall(now, c, db); });
    };
    const auto mondayWeek = wallOf(calendar);
    EXPECT_EQ(dayKeys(mondayWeek), (std::vector<QString>{"2024-03-11", "2024-03-12", "2024-03-13", "2024-03-14",
                                                         "2024-03-15", "2024-03-16", "2024-03-17"}));
    ASSERT_EQ(mondayWeek.size(), 7u);
    EXPECT_TRUE(mondayWeek[2].isToday);
    EXPECT_EQ(mondayWeek[0].date, at(monday, 0));
    ASSERT_EQ(mondayWeek[0].sessions.size(), 1u);
    EXPECT_EQ(mondayWeek[0].sessions[0].id, QStringLiteral("Mon"));
    EXPECT_EQ(mondayWeek[0].focusedSeconds(), 3600);
    ASSERT_EQ(mondayWeek[2].sessions.size(), 1u); // not the running one

    const auto sundayWeek = wallOf(Calendar{berlin, Qt::Sunday});
    ASSERT_EQ(sundayWeek.size(), 7u);
    EXPECT_EQ(sundayWeek.front().day, QStringLiteral("2024-03-10"));
    EXPECT_EQ(sundayWeek.back().day, QStringLiteral("2024-03-16"));
    EXPECT_TRUE(sundayWeek[3].isToday);
    ASSERT_EQ(sundayWeek[0].sessions.size(), 1u);
    EXPECT_EQ(sundayWeek[0].sessions[0].id, QStringLiteral("Late"));
}

TEST_F(DashboardSnapshotTest, WallAcrossADaylightSavingChange)
{
    now = at(QDate(2024, 3, 31), 12); // a Sunday with 23 hours in Berlin
    session(QStringLiteral("AfterChange"), at(QDate(2024, 3, 31), 3, 30), at(QDate(2024, 3, 31), 4));
    const auto wall = database.read([&](Connection &db) { return DashboardSnapshot::loadWall(now, calendar, db); });
    EXPECT_EQ(dayKeys(wall), (std::vector<QString>{"2024-03-25", "2024-03-26", "2024-03-27", "2024-03-28",
                                                   "2024-03-29", "2024-03-30", "2024-03-31"}));
    ASSERT_EQ(wall.size(), 7u);
    EXPECT_EQ(wall[6].date, at(QDate(2024, 3, 31), 0));
    EXPECT_TRUE(wall[6].isToday);
    EXPECT_EQ(wall[6].sessions.size(), 1u);

    const auto autumn = database.read([&](Connection &db) {
        return DashboardSnapshot::loadWall(at(QDate(2024, 10, 27), 12), Calendar{berlin, Qt::Sunday}, db);
    });
    ASSERT_EQ(autumn.size(), 7u);
    EXPECT_EQ(autumn[1].date - autumn[0].date, 25 * 3600.0); // Sunday 27 October has 25 hours
}

TEST_F(DashboardSnapshotTest, GoalProgressCountsTheGoalsCurrentPeriod)
{
    goal(QStringLiteral("Weekly"), GoalState::active, TargetPeriod::weekly, 1);
    goal(QStringLiteral("Daily"), GoalState::active, TargetPeriod::daily, 2);
    goal(QStringLiteral("Plain"), GoalState::active, std::nullopt, 3);
    for (const char *id : {"Weekly", "Daily", "Plain"}) {
        const QString goalId = QString::fromLatin1(id);
        store(DayRollup{QStringLiteral("2024-03-10"), goalId, 1, 1, 0, 1, 0, 1}); // last week's Sunday
        store(DayRollup{QStringLiteral("2024-03-11"), goalId, 100, 150, 50, 1, 0, 100});
        store(DayRollup{QStringLiteral("2024-03-13"), goalId, 10, 20, 10, 1, 0, 10});
        store(DayRollup{QStringLiteral("2024-03-17"), goalId, 1000, 1000, 0, 1, 0, 1000});
    }
    store(LogEntry{QStringLiteral("L1"), QStringLiteral("Daily"), at(wednesday, 8), 3, TargetUnit::count, std::nullopt});
    store(LogEntry{QStringLiteral("L2"), QStringLiteral("Daily"), at(wednesday, 9), 600, TargetUnit::seconds, std::nullopt});
    store(LogEntry{QStringLiteral("L3"), QStringLiteral("Daily"), at(monday, 9), 5, TargetUnit::count, std::nullopt});
    store(LogEntry{QStringLiteral("L4"), QStringLiteral("Weekly"), at(monday, 9), 5, TargetUnit::count, std::nullopt});

    const auto goals = snapshot().goals;
    ASSERT_EQ(goals.size(), 3u);
    EXPECT_EQ(goals[0].goal.id, QStringLiteral("Weekly"));
    EXPECT_EQ(goals[0].focusedSeconds, 1110);
    EXPECT_EQ(goals[0].loggedSeconds, 1170);
    EXPECT_EQ(goals[0].countProgress, 5);
    EXPECT_EQ(goals[1].focusedSeconds, 10);
    EXPECT_EQ(goals[1].loggedSeconds, 20);
    EXPECT_EQ(goals[1].countProgress, 3);
    EXPECT_EQ(goals[2].focusedSeconds, 10);
    EXPECT_EQ(goals[2].countProgress, 0);
}

TEST_F(DashboardSnapshotTest, RecentsAreTheFinishedAmongTheNewestWithTheirTimelines)
{
    goal(QStringLiteral("G"));
    for (int i = 0; i < 8; ++i)
        session(QStringLiteral("S%1").arg(i), at(monday, 8 + i), at(monday, 8 + i, 30), QStringLiteral("G"));
    session(QStringLiteral("Running"), at(wednesday, 14), std::nullopt);
    store(run(QStringLiteral("S7"), RunKind::drift, at(monday, 15, 10), 60, 1, std::nullopt, QStringLiteral("news.example")));
    store(run(QStringLiteral("S7"), RunKind::focused, at(monday, 15), 600, 0, QStringLiteral("org.editor")));

    const auto recents = snapshot().recents;
    ASSERT_EQ(recents.size(), 7u); // the running session took one of the eight places
    EXPECT_EQ(recents[0].session.id, QStringLiteral("S7"));
    EXPECT_EQ(recents.back().session.id, QStringLiteral("S1"));
    ASSERT_TRUE(recents[0].goal);
    EXPECT_EQ(recents[0].goal->id, QStringLiteral("G"));
    ASSERT_EQ(recents[0].timeline.size(), 2u);
    EXPECT_EQ(recents[0].timeline[0].kind, RunKind::focused);
    EXPECT_EQ(recents[0].timeline[1].host, QStringLiteral("news.example"));
}

TEST_F(DashboardSnapshotTest, BehaviourOfTheRunsStartedInTheRange)
{
    session(QStringLiteral("S"), at(monday, 9), at(monday, 10));
    FocusRun broken = run(QStringLiteral("S"), RunKind::focused, at(monday, 9), 600, 0, QStringLiteral("org.editor"));
    broken.endedBy = RunEndReason::drift;
    store(broken);
    FocusRun drift = run(QStringLiteral("S"), RunKind::drift, at(monday, 9, 10), 60, 1, std::nullopt,
                         QStringLiteral("news.example"));
    drift.offsetSeconds = 600;
    store(drift);

    const auto behaviour = snapshot(Range::week).behaviour;
    ASSERT_TRUE(behaviour.hold);
    EXPECT_EQ(behaviour.hold->count, 1);
    EXPECT_EQ(behaviour.totalBreaks, 1);
    ASSERT_EQ(behaviour.thieves.size(), 1u);
    EXPECT_EQ(behaviour.thieves[0].identity, QStringLiteral("news.example"));
    EXPECT_EQ(behaviour.medianBreakMinute, 10);
    EXPECT_TRUE(behaviour.advice.empty()); // far too few runs for any rule

    now = at(QDate(2024, 4, 30), 12); // the runs lie before a week's range
    EXPECT_EQ(snapshot(Range::week).behaviour, DashboardSnapshot::Behaviour{});
}
