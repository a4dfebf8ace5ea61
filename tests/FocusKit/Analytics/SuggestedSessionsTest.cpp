#include "FocusKit/Analytics/SuggestedSessions.h"

#include "AnalyticsDatabase.h"

#include "FocusKit/Analytics/SuggestionError.h"
#include "FocusKit/Rollups/CalendarDay.h"
#include "FocusKit/Storage/Stores/FocusRunStore.h"
#include "FocusKit/Storage/Stores/ScoreDayStore.h"
#include "FocusKit/Storage/Stores/SessionStore.h"
#include "FocusKit/Storage/Mappings/SessionTargetMapping.h"

#include <gtest/gtest.h>

using namespace focuskit;
using focuskit::testing::AnalyticsDatabase;

namespace {

const QString editor = QStringLiteral("org.editor");
const QString docs = QStringLiteral("docs.example");
constexpr double t0 = 1'700'000'000;

enum class Seen { work, other, idle, site };

struct Piece
{
    double start; // seconds after t0
    double end;
    Seen seen = Seen::work;
};

ActivityInterval intervalOf(const Piece &piece)
{
    ActivityInterval interval;
    interval.startedAt = t0 + piece.start;
    interval.endedAt = t0 + piece.end;
    switch (piece.seen) {
    case Seen::work:
        interval.bundleId = editor;
        interval.appName = QStringLiteral("Editor");
        break;
    case Seen::other:
        interval.bundleId = QStringLiteral("org.chat");
        break;
    case Seen::idle: // idle time in front of the work app still never matches
        interval.state = ActivityState::idle;
        interval.bundleId = editor;
        break;
    case Seen::site:
        interval.bundleId = QStringLiteral("org.browser");
        interval.host = docs;
        interval.isBrowser = true;
        break;
    }
    return interval;
}

struct Stretch
{
    double start;
    double end;
    qint64 matched;
    friend bool operator==(const Stretch &, const Stretch &) = default;
    friend void PrintTo(const Stretch &s, std::ostream *os) { *os << "[" << s.start << ", " << s.end << ") " << s.matched; }
};

std::vector<Stretch> stretches(const std::vector<Piece> &pieces)
{
    std::vector<ActivityInterval> intervals;
    for (const Piece &piece : pieces)
        intervals.push_back(intervalOf(piece));
    const std::vector<TargetRule> rules{{TargetKind::app, editor, std::nullopt, std::nullopt},
                                        {TargetKind::site, std::nullopt, docs, std::nullopt}};
    std::vector<Stretch> result;
    for (const auto &candidate : SuggestedSessions::scan(intervals, QStringLiteral("G"), rules,
                                                         SuggestedSessions::Parameters::standard))
        result.push_back({candidate.startedAt - t0, candidate.endedAt - t0, candidate.matchedSeconds});
    return result;
}

} // namespace

TEST(SuggestedSessionsScanTest, GapsAndMatchShares)
{
    struct Case { const char *name; std::vector<Piece> pieces; std::vector<Stretch> expected; };
    const std::vector<Case> cases{
        {"exactly the minimum qualifies", {{0, 1200}}, {{0, 1200, 1200}}},
        {"a second short does not", {{0, 1199}}, {}},
        {"short unmatched time inside keeps the share", {{0, 600}, {600, 840, Seen::other}, {840, 1440}},
         {{0, 1440, 1200}}}, // 20 of 24 minutes
        {"a gap of exactly the maximum continues", {{0, 600}, {900, 1500}}, {{0, 1500, 1200}}},
        {"a gap one second longer starts anew", {{0, 1200}, {1501, 2101}}, {{0, 1200, 1200}}},
        {"unmatched time ending too far away closes the stretch",
         {{0, 1200}, {1200, 1800, Seen::other}, {1800, 3000}}, {{0, 1200, 1200}, {1800, 3000, 1200}}},
        {"idle time lowers the share below the minimum",
         {{0, 1000}, {1000, 1300, Seen::idle}, {1300, 1400}, {1400, 1700, Seen::idle}, {1700, 1900}}, {}},
        {"idle time within the gap still qualifies when the share holds",
         {{0, 1200}, {1200, 1500, Seen::idle}, {1500, 1560}}, {{0, 1560, 1260}}},
        {"a stretch ends with its last match", {{0, 1200}, {1200, 1300, Seen::other}}, {{0, 1200, 1200}}},
        {"unmatched time alone is nothing", {{0, 5000, Seen::other}}, {}},
        {"intervals out of order are scanned by start", {{600, 1200}, {0, 600}}, {{0, 1200, 1200}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(stretches(c.pieces), c.expected);
    }
}

TEST(SuggestedSessionsScanTest, LabelsAndDestinationsByMatchedSeconds)
{
    const std::vector<ActivityInterval> intervals{intervalOf({0, 500}), intervalOf({500, 1300, Seen::site})};
    const std::vector<TargetRule> rules{{TargetKind::app, editor, std::nullopt, std::nullopt},
                                        {TargetKind::site, std::nullopt, docs, std::nullopt}};
    const auto candidates = SuggestedSessions::scan(intervals, QStringLiteral("G"), rules, SuggestedSessions::Parameters::standard);
    ASSERT_EQ(candidates.size(), 1u);
    EXPECT_EQ(candidates[0].labels, (std::vector<QString>{docs, QStringLiteral("Editor")}));
    EXPECT_EQ(candidates[0].destinations,
              (std::vector<SuggestedSessions::Destination>{{QStringLiteral("org.browser"), docs, docs},
                                                           {editor, std::nullopt, QStringLiteral("Editor")}}));
}

TEST(SuggestedSessionsScanTest, ALabelSeenAsSeveralAppsSumsItsSecondsAndGoesWhereItWasLastSeen)
{
    // one site from two browsers taking turns, the app's seconds in between; the site is last seen
    // from the browser it was seen from less
    const auto fromOtherBrowser = [](double start, double end) {
        ActivityInterval interval = intervalOf({start, end, Seen::site});
        interval.bundleId = QStringLiteral("org.other-browser");
        return interval;
    };
    const std::vector<ActivityInterval> intervals{intervalOf({0, 300, Seen::site}), intervalOf({300, 800}),
                                                  fromOtherBrowser(800, 900),       intervalOf({900, 1300, Seen::site}),
                                                  intervalOf({1300, 1400}),         fromOtherBrowser(1400, 1500)};
    const std::vector<TargetRule> rules{{TargetKind::app, editor, std::nullopt, std::nullopt},
                                        {TargetKind::site, std::nullopt, docs, std::nullopt}};
    const auto candidates = SuggestedSessions::scan(intervals, QStringLiteral("G"), rules, SuggestedSessions::Parameters::standard);
    ASSERT_EQ(candidates.size(), 1u);
    EXPECT_EQ(candidates[0].matchedSeconds, 1500);
    EXPECT_EQ(candidates[0].labels, (std::vector<QString>{docs, QStringLiteral("Editor")})); // 900 s against 600 s
    EXPECT_EQ(candidates[0].destinations,
              (std::vector<SuggestedSessions::Destination>{{QStringLiteral("org.other-browser"), docs, docs},
                                                           {editor, std::nullopt, QStringLiteral("Editor")}}));
}

TEST(SuggestedSessionsScanTest, CandidateIdWritesTheStartAsShortestDecimal)
{
    SuggestedSessions::Candidate candidate;
    candidate.goalId = QStringLiteral("G1");
    candidate.startedAt = 1'700'000'000;
    EXPECT_EQ(candidate.id(), QStringLiteral("G1|1700000000.0"));
    candidate.startedAt = 1'700'000'000.25;
    EXPECT_EQ(candidate.id(), QStringLiteral("G1|1700000000.25"));
}

class SuggestedSessionsTest : public AnalyticsDatabase
{
protected:
    std::vector<SuggestedSessions::Candidate> candidates(double from, double to)
    {
        return database.read([&](Connection &db) {
            return SuggestedSessions::candidates(from, to, SuggestedSessions::Parameters::standard, db);
        });
    }

    const QDate monday{2024, 3, 11};
};

TEST_F(SuggestedSessionsTest, SessionsHideTheIntervalsTheyTouch)
{
    goal(QStringLiteral("G"));
    appTarget(QStringLiteral("G"), editor);
    const double nine = at(monday, 9);
    interval(nine, nine + 1800, editor);
    const double eleven = at(monday, 11);
    interval(eleven, eleven + 1800, editor);
    // overlaps the second interval by one second: all of it goes, though 29 minutes lay outside
    session(QStringLiteral("S"), eleven + 1799, eleven + 2400);

    const auto found = candidates(at(monday, 0), now);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].startedAt, nine);
    EXPECT_EQ(found[0].matchedSeconds, 1800);
}

TEST_F(SuggestedSessionsTest, ARunningSessionHidesEverythingFromItsStart)
{
    goal(QStringLiteral("G"));
    appTarget(QStringLiteral("G"), editor);
    interval(at(monday, 9), at(monday, 10), editor);
    interval(at(monday, 12), std::nullopt, editor); // still open
    session(QStringLiteral("S"), at(monday, 11), std::nullopt);
    const auto found = candidates(at(monday, 0), now);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].startedAt, at(monday, 9));
}

TEST_F(SuggestedSessionsTest, OnlyActiveGoalsWithTargetsGetCandidatesInGoalOrder)
{
    goal(QStringLiteral("B"), GoalState::active, std::nullopt, 2);
    goal(QStringLiteral("A"), GoalState::active, std::nullopt, 1);
    goal(QStringLiteral("Empty"), GoalState::active, std::nullopt, 3);
    goal(QStringLiteral("Aside"), GoalState::setAside, std::nullopt, 4);
    for (const char *id : {"A", "B", "Aside"})
        appTarget(QString::fromLatin1(id), editor);
    interval(at(monday, 9), at(monday, 10), editor);

    std::vector<QString> goals;
    for (const auto &candidate : candidates(at(monday, 0), now))
        goals.push_back(candidate.goalId);
    EXPECT_EQ(goals, (std::vector<QString>{QStringLiteral("A"), QStringLiteral("B")}));
}

TEST_F(SuggestedSessionsTest, AcceptStoresAFinishedSuggestedSessionAndKeepsLaterScores)
{
    goal(QStringLiteral("G"));
    appTarget(QStringLiteral("G"), editor);
    // three days ago: an hour of unlogged work; today: a finished session that has a score
    const QDate earlier = monday.addDays(-1);
    interval(at(earlier, 9), at(earlier, 10), editor);
    session(QStringLiteral("Today"), at(monday.addDays(2), 9), at(monday.addDays(2), 10), QStringLiteral("G"));
    database.write([&](Connection &db) {
        FocusRun run;
        run.sessionId = QStringLiteral("Today");
        run.startedAt = at(monday.addDays(2), 9);
        run.endedAt = run.startedAt + 3600;
        run.seconds = 3600;
        run.endedBy = RunEndReason::sessionEnd;
        Records::insert(run, db);
    });

    const auto found = candidates(at(earlier, 0), now);
    ASSERT_EQ(found.size(), 1u);
    const Session returned = database.write([&](Connection &db) {
        return SuggestedSessions::accept(found[0], std::nullopt, calendar, 5.0, now, db);
    });
    EXPECT_EQ(returned.source, SessionSource::suggested);
    EXPECT_FALSE(returned.endedAt);
    EXPECT_EQ(returned.plannedSeconds, 3600);

    database.read([&](Connection &db) {
        const auto stored = Records::fetchByKey<Session>(db, {returned.id});
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->endedAt, at(earlier, 10));
        EXPECT_EQ(stored->endReason, SessionEndReason::completed);
        EXPECT_EQ(stored->focusedSeconds, 3600);
        EXPECT_FALSE(stored->hardStop);
        EXPECT_EQ(SessionStore::targets(returned.id, db).size(), 1u);
        EXPECT_FALSE(FocusRunStore::runsOfSession(returned.id, db).empty());
        // the score table still reaches today, past the accepted candidate's day
        const auto latest = ScoreDayStore::latest(db);
        ASSERT_TRUE(latest);
        EXPECT_EQ(latest->day, CalendarDay::key(now, calendar));
    });
    EXPECT_TRUE(candidates(at(earlier, 0), now).empty()); // an accepted stretch does not come back
}

TEST_F(SuggestedSessionsTest, AcceptingAStretchThatIsAlreadyLoggedStoresNothing)
{
    goal(QStringLiteral("G"));
    appTarget(QStringLiteral("G"), editor);
    interval(at(monday, 9), at(monday, 10), editor);
    const auto found = candidates(at(monday, 0), now);
    ASSERT_EQ(found.size(), 1u);
    const auto accept = [&] {
        return database.write([&](Connection &db) {
            return SuggestedSessions::accept(found[0], std::nullopt, calendar, 5.0, now, db);
        });
    };
    accept();
    EXPECT_THROW(accept(), SuggestionError); // a second press on a stale dashboard
    const auto count = database.read([](Connection &db) {
        return db.scalar(QStringLiteral("SELECT count(*) FROM session")).toLongLong();
    });
    EXPECT_EQ(count, 1);
}
