#include "FocusKit/Analytics/SuggestionError.h"
#include "FocusKit/Focus/IntervalClipper.h"
#include "FocusKit/Storage/Stores/GoalStore.h"
#include "FocusKit/Storage/Stores/IntervalStore.h"
#include "FocusKit/Storage/Stores/SessionStore.h"
#include "FocusKit/Tracking/IntervalWriter.h"
#include "tests/FocusKit/Analytics/AnalyticsDatabase.h"

#include <gtest/gtest.h>

#include <random>

using namespace focuskit;
using focuskit::testing::AnalyticsDatabase;

class AppDatabaseInsightsTest : public AnalyticsDatabase
{
};

namespace {

// The search as it was first written: every interval of the window read afresh, cut to it, those
// that touch a session dropped whole, each active goal with work targets scanned, the whole result
// ordered by start (stable).
std::vector<SuggestedSessions::Candidate> freshSearch(double from, double to, Connection &db)
{
    std::vector<Session> sessions = SessionStore::overlapping(from, to, db);
    std::vector<ActivityInterval> kept;
    for (const ActivityInterval &interval : IntervalClipper::clip(IntervalStore::overlapping(from, to, db), from, to, to)) {
        const bool touchesSession = std::any_of(sessions.begin(), sessions.end(), [&](const Session &session) {
            const double end = std::max(session.endedAt.value_or(to), session.startedAt + 1.0);
            return interval.startedAt < end && session.startedAt < *interval.endedAt;
        });
        if (!touchesSession)
            kept.push_back(interval);
    }
    std::vector<SuggestedSessions::Candidate> result;
    for (const Goal &goal : GoalStore::activeGoals(db)) {
        std::vector<TargetRule> rules;
        for (const WorkTarget &target : GoalStore::workTargets(goal.id, db))
            rules.push_back(target.rule());
        if (rules.empty())
            continue;
        for (SuggestedSessions::Candidate &candidate : SuggestedSessions::scan(kept, goal.id, rules, SuggestedSessions::Parameters::standard))
            result.push_back(std::move(candidate));
    }
    std::stable_sort(result.begin(), result.end(), [](const auto &a, const auto &b) { return a.startedAt < b.startedAt; });
    return result;
}

} // namespace

// The dashboard keeps the activity it read between refreshes; whatever happens in between, its
// suggestions must stay those of a search over everything afresh.
TEST_F(AppDatabaseInsightsTest, SuggestionsKeptBetweenRefreshesMatchAFreshSearch)
{
    goal(QStringLiteral("EDIT"), GoalState::active, std::nullopt, 1);
    appTarget(QStringLiteral("EDIT"), QStringLiteral("org.editor"));
    goal(QStringLiteral("DOCS"), GoalState::active, std::nullopt, 2);
    siteTarget(QStringLiteral("DOCS"), QStringLiteral("docs.example"));
    appTarget(QStringLiteral("DOCS"), QStringLiteral("org.editor"));
    goal(QStringLiteral("LATER"), GoalState::active, std::nullopt, 3); // no work targets yet
    goal(QStringLiteral("ASIDE"), GoalState::setAside, std::nullopt, 4);
    appTarget(QStringLiteral("ASIDE"), QStringLiteral("org.chat"));

    // 100 days of activity: long stretches in the work apps and sites, broken by chat, idle time
    // and gaps, with a session now and then.
    std::mt19937 random(27);
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    database.write([&](Connection &db) {
        for (int back = 100; back >= 1; --back) {
            double cursor = now - back * 86400.0;
            for (int i = 0; i < 30; ++i) {
                ActivityInterval next;
                next.startedAt = cursor;
                next.endedAt = cursor + pick(30, 900);
                switch (pick(0, 5)) {
                case 0: case 1: next.bundleId = QStringLiteral("org.editor"); next.appName = QStringLiteral("Editor"); break;
                case 2: next.bundleId = QStringLiteral("firefox-esr"); next.host = QStringLiteral("docs.example"); next.isBrowser = true; break;
                case 3: next.bundleId = QStringLiteral("org.chat"); break;
                case 4: next.state = ActivityState::idle; break;
                default: next.bundleId = QStringLiteral("firefox-esr"); next.host = QStringLiteral("news.example"); next.isBrowser = true; break;
                }
                Records::insert(next, db);
                cursor = *next.endedAt + (pick(0, 9) == 0 ? pick(60, 900) : 0);
            }
        }
    });
    for (int back = 95; back >= 1; back -= 7)
        session(QStringLiteral("S%1").arg(back), now - back * 86400.0 + 3600, now - back * 86400.0 + 5400,
                QStringLiteral("EDIT"));
    // Work that reaches into each range from the evening before its first day (stored after the
    // rest, so its ids do not follow its time), once behind a session over the range's first
    // instant, and an interval that begins in a session and ends after it.
    const QDate today = QDateTime::fromSecsSinceEpoch(qint64(now), berlin).date();
    for (const int days : {7, 30, 90}) {
        const double first = at(today.addDays(1 - days), 0);
        interval(first - 3 * 3600, first + 1800, QStringLiteral("org.editor"));
    }
    const double monthStart = at(today.addDays(-29), 0);
    session(QStringLiteral("EDGE"), monthStart - 600, monthStart + 600, QStringLiteral("EDIT"));
    interval(now - 4 * 86400.0 + 5000, now - 4 * 86400.0 + 9000, QStringLiteral("org.editor"));
    session(QStringLiteral("CROSSED"), now - 4 * 86400.0 + 4000, now - 4 * 86400.0 + 5400, QStringLiteral("EDIT"));

    IntervalWriter writer(database.writer());
    const auto track = [&](const char *bundleId, double minutes) {
        writer.apply(ActivitySnapshot(now, ActivityState::active, QString::fromLatin1(bundleId), std::nullopt,
                                      std::nullopt, false));
        now += minutes * 60;
    };
    struct Step
    {
        const char *what;
        std::function<void()> change;
    };
    const std::vector<Step> steps{
        {"first refresh", [] {}},
        {"tracking goes on",
         [&] {
             track("org.editor", 25);
             track("org.chat", 3);
             track("org.editor", 30);
         }},
        {"a suggestion is logged",
         [&] {
             const auto shown = database.dashboardSnapshot(DashboardSnapshot::Range::week, now, calendar).suggestions;
             ASSERT_FALSE(shown.empty());
             database.acceptSuggestion(shown.back(), calendar);
         }},
        {"a goal gets its first work target", [&] { appTarget(QStringLiteral("LATER"), QStringLiteral("org.chat")); }},
        {"a goal is set aside", [&] { database.setGoalState(QStringLiteral("DOCS"), GoalState::setAside, now); }},
        {"an old interval is rewritten",
         [&] {
             database.write([](Connection &db) {
                 db.execute(QStringLiteral("UPDATE activity_interval SET bundle_id = 'org.editor', host = NULL "
                                           "WHERE id IN (SELECT id FROM activity_interval WHERE host IS NOT NULL LIMIT 40)"));
             });
         }},
        {"a session shrinks and shows activity it hid",
         [&] {
             database.write([](Connection &db) {
                 db.execute(QStringLiteral("UPDATE session SET ended_at = started_at + 60 WHERE id IN ('S11', 'S4')"));
             });
         }},
        {"sessions go away and show what they hid",
         [&] {
             database.write([](Connection &db) {
                 db.execute(QStringLiteral("DELETE FROM session WHERE id IN ('S18', 'EDGE', 'CROSSED')"));
             });
         }},
        {"a session over the start of the week",
         [&] {
             const double weekStart = at(today.addDays(-6), 0);
             session(QStringLiteral("WEEK"), weekStart - 60, weekStart + 60, QStringLiteral("EDIT"));
         }},
        {"maintenance drops old activity", [&] { (void)database.runMaintenance(now, 30, calendar); }},
        {"a day later", [&] {
             now += 86400;
             track("org.editor", 40);
         }},
        {"over a day of 23 hours", [&] {
             now = at(QDate(2024, 4, 1), 9);
             track("org.editor", 30);
         }},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        for (const auto range : {DashboardSnapshot::Range::quarter, DashboardSnapshot::Range::week, DashboardSnapshot::Range::month}) {
            SCOPED_TRACE(toString(range).toStdString());
            const auto shown = database.dashboardSnapshot(range, now, calendar).suggestions;
            const double from = DashboardSnapshot::rangeStart(range, now, calendar);
            EXPECT_EQ(shown, database.read([&](Connection &db) { return freshSearch(from, now, db); }));
            if (range == DashboardSnapshot::Range::quarter) {
                EXPECT_GT(shown.size(), 5u);
            }
        }
    }
}

// Intervals with one start are taken by id, as the interval store orders them, whatever order
// the read gives them in: work then chat keeps the share under 70 %, chat then work would not.
TEST_F(AppDatabaseInsightsTest, IntervalsWithOneStartCountInTheOrderOfTheirIds)
{
    goal(QStringLiteral("EDIT"));
    appTarget(QStringLiteral("EDIT"), QStringLiteral("org.editor"));
    const double start = now - 6 * 3600;
    session(QStringLiteral("BEFORE"), start - 3600, start - 1800, QStringLiteral("EDIT"));
    interval(start, start + 1300, QStringLiteral("org.editor"));
    interval(start, start + 700, QStringLiteral("org.chat")); // ends first, stored second
    session(QStringLiteral("AFTER"), start + 7200, start + 9000, QStringLiteral("EDIT"));

    for (const auto range : {DashboardSnapshot::Range::week, DashboardSnapshot::Range::quarter}) {
        const auto shown = database.dashboardSnapshot(range, now, calendar).suggestions;
        const double from = DashboardSnapshot::rangeStart(range, now, calendar);
        EXPECT_EQ(shown, database.read([&](Connection &db) { return freshSearch(from, now, db); }));
        EXPECT_TRUE(shown.empty());
    }
}

TEST_F(AppDatabaseInsightsTest, LoggingASuggestionTwiceStoresOneSession)
{
    const QDate tuesday(2024, 3, 12);
    goal(QStringLiteral("G"));
    appTarget(QStringLiteral("G"), QStringLiteral("org.editor"));
    interval(at(tuesday, 9), at(tuesday, 10), QStringLiteral("org.editor"));

    const DashboardSnapshot before = database.dashboardSnapshot(DashboardSnapshot::Range::week, now, calendar);
    ASSERT_EQ(before.suggestions.size(), 1u);
    const Session logged = database.acceptSuggestion(before.suggestions[0], calendar);
    EXPECT_EQ(logged.goalId, QStringLiteral("G"));
    EXPECT_FALSE(logged.endedAt);

    // a stale dashboard still offers the stretch: the second press is refused and changes nothing
    EXPECT_THROW(database.acceptSuggestion(before.suggestions[0], calendar), SuggestionError);
    const DashboardSnapshot after = database.dashboardSnapshot(DashboardSnapshot::Range::week, now, calendar);
    EXPECT_TRUE(after.suggestions.empty());
    ASSERT_EQ(after.recents.size(), 1u);
    EXPECT_EQ(after.recents[0].session.id, logged.id);
    EXPECT_EQ(after.recents[0].session.source, SessionSource::suggested);
    EXPECT_EQ(after.today, RangeQuery::Totals{}); // logged on Tuesday, not today
    ASSERT_FALSE(after.scores.empty());
    EXPECT_EQ(after.scores.back().day, QStringLiteral("2024-03-13"));
}

TEST_F(AppDatabaseInsightsTest, ContextCandidatesRankTheWindow)
{
    interval(now - 600, now - 100, QStringLiteral("org.editor"), std::nullopt, ActivityState::active,
             QStringLiteral("Editor"));
    interval(now - 7200, now - 7000, QStringLiteral("org.old"));
    const auto candidates = database.contextCandidates(now - 3600, now, 8);
    ASSERT_EQ(candidates.size(), 1u);
    EXPECT_EQ(candidates[0].label, QStringLiteral("Editor"));
    EXPECT_EQ(candidates[0].seconds, 500);
}
