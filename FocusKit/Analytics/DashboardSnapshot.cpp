#include "FocusKit/Analytics/DashboardSnapshot.h"

#include "FocusKit/Analytics/Advisor.h"
#include "FocusKit/Analytics/RunStatistics.h"
#include "FocusKit/Analytics/SurvivalCurve.h"
#include "FocusKit/Focus/TextOrder.h"
#include "FocusKit/Records/DayRollup.h"
#include "FocusKit/Rollups/CalendarDay.h"
#include "FocusKit/Storage/Stores/CategoryRollupStore.h"
#include "FocusKit/Storage/Sqlite/Connection.h"
#include "FocusKit/Storage/Stores/DayRollupStore.h"
#include "FocusKit/Storage/Stores/FocusRunStore.h"
#include "FocusKit/Storage/Stores/GoalStore.h"
#include "FocusKit/Storage/Stores/LogEntryStore.h"
#include "FocusKit/Storage/Stores/ScoreDayStore.h"
#include "FocusKit/Storage/Stores/SessionStore.h"

#include <QChar>

#include <algorithm>
#include <map>
#include <unordered_map>

namespace focuskit {

namespace {

// The survival curve looks at the first hour and a half of a session.
constexpr int survivalMinutes = 90;
// Planned lengths of this many recent sessions stand for "how long the user plans".
constexpr qint64 plannedSample = 200;
constexpr qint64 recentLimit = 8;
constexpr int thiefLimit = 3;

struct Interval
{
    double start;
    double end;
};

/** The calendar week that contains `now`, as its first date and the instants it spans. */
std::optional<std::pair<QDate, Interval>> weekOf(double now, const Calendar &calendar)
{
    const QDate today = CalendarDay::dateOf(now, calendar);
    if (!today.isValid())
        return std::nullopt;
    const QDate first = today.addDays(-((today.dayOfWeek() - int(calendar.firstDayOfWeek) + 7) % 7));
    const auto start = CalendarDay::window(first, calendar);
    const auto end = CalendarDay::window(first.addDays(7), calendar);
    if (!start || !end)
        return std::nullopt;
    return std::pair{first, Interval{start->start, end->start}};
}

// "dev" -> "Dev", "deep work" -> "Deep Work": the first letter of every word upper case, the rest lower.
QString capitalised(const QString &text)
{
    QString result;
    result.reserve(text.size());
    bool wordStart = true;
    for (const QChar c : text) {
        result += wordStart ? c.toUpper() : c.toLower();
        wordStart = !c.isLetterOrNumber();
    }
    return result;
}

Segment segmentOf(const FocusRun &run)
{
    return {run.kind, run.startedAt, run.endedAt, run.bundleId, run.appName, run.host, run.endedBy};
}

} // namespace

qint64 DashboardSnapshot::WallDay::focusedSeconds() const
{
    qint64 total = 0;
    for (const Session &session : sessions)
        total += session.focusedSeconds.value_or(0);
    return total;
}

std::optional<ScoreDay> DashboardSnapshot::latestScore() const
{
    if (scores.empty())
        return std::nullopt;
    return scores.back();
}

std::optional<double> DashboardSnapshot::scoreChange() const
{
    if (scores.size() < 2)
        return std::nullopt;
    return scores.back().score - scores.front().score;
}

int DashboardSnapshot::days(Range range)
{
    switch (range) {
    case Range::week:
        return 7;
    case Range::month:
        return 30;
    case Range::quarter:
        return 90;
    }
    return 30;
}

double DashboardSnapshot::rangeStart(Range range, double now, const Calendar &calendar)
{
    const QDate today = CalendarDay::dateOf(now, calendar);
    if (today.isValid()) {
        if (const auto window = CalendarDay::window(today.addDays(-(days(range) - 1)), calendar))
            return window->start;
        if (const auto window = CalendarDay::window(today, calendar))
            return window->start;
    }
    return now;
}

DashboardSnapshot DashboardSnapshot::build(Range range, double now, const Calendar &calendar, Connection &db)
{
    Kept kept;
    return build(range, now, calendar, kept, db);
}

DashboardSnapshot DashboardSnapshot::build(Range range, double now, const Calendar &calendar, Kept &kept, Connection &db)
{
    DashboardSnapshot snapshot;
    const QString todayKey = CalendarDay::key(now, calendar);
    const double from = rangeStart(range, now, calendar);
    const QString startKey = CalendarDay::key(from, calendar);
    const std::vector<Goal> allGoals = GoalStore::allGoals(db);
    const std::optional<DayRollup> todayRow = DayRollupStore::allGoalsRollup(todayKey, db);

    snapshot.today = RangeQuery::totals(todayKey, todayKey, std::nullopt, db);
    snapshot.running = SessionStore::running(db);
    snapshot.wall = loadWall(now, calendar, db);
    snapshot.scores = ScoreDayStore::range(startKey, todayKey, db);
    if (todayRow) {
        snapshot.todayBreakdown = PerformanceScore::breakdown(
            {todayRow->focusedSeconds, todayRow->loggedSeconds, todayRow->longestFocusSeconds});
    }
    snapshot.goals = loadGoalProgress(now, calendar, db);
    snapshot.recents = loadRecents(recentLimit, allGoals, db);

    for (const auto &[bucket, seconds] : CategoryRollupStore::bucketTotals(startKey, todayKey, db)) {
        Slice slice{bucket, capitalised(bucket), seconds, std::nullopt};
        if (bucket.startsWith(QLatin1String("goal:"))) {
            const QString goalId = bucket.mid(5);
            const auto goal = std::find_if(allGoals.begin(), allGoals.end(),
                                           [&](const Goal &item) { return item.id == goalId; });
            if (goal != allGoals.end()) {
                slice.label = goal->name;
                slice.colorHex = goal->colorHex;
            }
        }
        snapshot.slices.push_back(std::move(slice));
    }
    snapshot.trackedSeconds = CategoryRollupStore::total(startKey, todayKey, db);
    snapshot.behaviour = loadBehaviour(from, now, calendar, kept.runs, db);
    snapshot.suggestions =
        SuggestedSessions::candidates(from, now, SuggestedSessions::Parameters::standard, kept.activity, db);
    snapshot.activities = loadActivities(from, now, kept.runs, db);
    snapshot.generatedAt = now;
    snapshot.range = range;
    return snapshot;
}

std::vector<DashboardSnapshot::Activity> DashboardSnapshot::loadActivities(double from, double now, Connection &db)
{
    RunCache runs;
    return loadActivities(from, now, runs, db);
}

std::vector<DashboardSnapshot::Activity> DashboardSnapshot::loadActivities(double from, double now, RunCache &runs,
                                                                           Connection &db)
{
    // Summed from the runs the behaviour block keeps: reading them again through their sessions
    // took an eighth of a first snapshot and most of a refresh. A session's runs lie inside it (its
    // timeline is cut to it), so every run of a session that started at `from` or later is kept.
    struct Key
    {
        bool site;
        QString text;
        bool operator==(const Key &) const = default;
    };
    struct KeyHash
    {
        std::size_t operator()(const Key &key) const noexcept { return qHash(key.text, key.site ? 1u : 0u); }
    };
    struct Totals
    {
        std::optional<QString> bundleId; // the greatest by code points, as SQLite's MAX orders text
        std::optional<QString> appName;  // the greatest
        std::optional<QString> host;
        qint64 focused = 0;
        qint64 drift = 0;
        qint64 sessions = 0;
        const QString *lastSession = nullptr;
    };
    const auto keepGreatest = [](std::optional<QString> &kept, const std::optional<QString> &text) {
        if (text && (!kept || (*text != *kept && TextOrder::compareComposed(*text, *kept) > 0)))
            kept = *text;
    };
    static const QString unknown = QStringLiteral("unknown");

    const std::map<QString, std::vector<FocusRun>> &kept = runs.kept(from, db);
    std::unordered_map<Key, Totals, KeyHash> byIdentity;
    for (const QString &sessionId : SessionStore::finishedIdsStartedIn(from, now, db)) {
        const auto session = kept.find(sessionId);
        if (session == kept.end())
            continue;
        for (const FocusRun &run : session->second) {
            if (run.kind != RunKind::focused && run.kind != RunKind::drift)
                continue;
            Totals &totals = byIdentity[Key{run.host.has_value(),
                                            run.host       ? *run.host
                                            : run.bundleId ? *run.bundleId
                                            : run.appName  ? *run.appName
                                                           : unknown}];
            if (totals.lastSession != &session->first) {
                ++totals.sessions;
                totals.lastSession = &session->first;
            }
            (run.kind == RunKind::focused ? totals.focused : totals.drift) += run.seconds;
            keepGreatest(totals.bundleId, run.bundleId);
            keepGreatest(totals.appName, run.appName);
            if (run.host)
                totals.host = run.host;
        }
    }

    std::vector<std::pair<const Key *, const Totals *>> ordered;
    ordered.reserve(byIdentity.size());
    for (const auto &[key, totals] : byIdentity)
        ordered.emplace_back(&key, &totals);
    // largest total first; equal totals by identity as SQLite orders text, bytewise in UTF-8, which
    // is code point order ("app:" before "site:")
    std::sort(ordered.begin(), ordered.end(), [](const auto &a, const auto &b) {
        const qint64 left = a.second->focused + a.second->drift;
        const qint64 right = b.second->focused + b.second->drift;
        if (left != right)
            return left > right;
        if (a.first->site != b.first->site)
            return !a.first->site;
        return TextOrder::compareComposed(a.first->text, b.first->text) < 0;
    });
    std::vector<Activity> activities;
    activities.reserve(ordered.size());
    for (const auto &[key, totals] : ordered) {
        activities.push_back({(key->site ? QStringLiteral("site:") : QStringLiteral("app:")) + key->text,
                              totals->bundleId, totals->host,
                              totals->host       ? *totals->host
                              : totals->appName  ? *totals->appName
                              : totals->bundleId ? *totals->bundleId
                                                 : QStringLiteral("Unknown app"),
                              totals->focused, totals->drift, totals->sessions});
    }
    return activities;
}

std::vector<DashboardSnapshot::WallDay> DashboardSnapshot::loadWall(double now, const Calendar &calendar, Connection &db)
{
    const auto week = weekOf(now, calendar);
    if (!week)
        return {};
    const auto &[firstDate, span] = *week;
    std::map<QString, std::vector<Session>> byDay;
    for (Session &session : SessionStore::finished(span.start, span.end, db)) {
        const QString key = CalendarDay::key(session.startedAt, calendar);
        byDay[key].push_back(std::move(session));
    }
    const QString todayKey = CalendarDay::key(now, calendar);
    std::vector<WallDay> wall;
    for (int offset = 0; offset < 7; ++offset) {
        const QDate date = firstDate.addDays(offset);
        const auto window = CalendarDay::window(date, calendar);
        if (!window)
            continue;
        const QString key = CalendarDay::key(date);
        const auto found = byDay.find(key);
        wall.push_back({key, window->start, key == todayKey,
                        found != byDay.end() ? std::move(found->second) : std::vector<Session>{}});
    }
    return wall;
}

std::vector<DashboardSnapshot::GoalProgress> DashboardSnapshot::loadGoalProgress(double now, const Calendar &calendar,
                                                                                 Connection &db)
{
    std::vector<GoalProgress> result;
    for (const Goal &goal : GoalStore::activeGoals(db))
        result.push_back(goalProgress(goal, calendar, now, db));
    return result;
}

DashboardSnapshot::GoalProgress DashboardSnapshot::goalProgress(const Goal &goal, const Calendar &calendar, double now,
                                                                Connection &db)
{
    Interval period{now, now};
    if (goal.targetPeriod == TargetPeriod::weekly) {
        if (const auto week = weekOf(now, calendar))
            period = week->second;
    } else if (const auto day = CalendarDay::window(CalendarDay::dateOf(now, calendar), calendar)) {
        period = {day->start, day->end};
    }
    const QString firstKey = CalendarDay::key(period.start, calendar);
    const QString lastKey = CalendarDay::key(period.end - 1, calendar);

    GoalProgress progress{goal, 0, 0, 0};
    for (const DayRollup &row : DayRollupStore::rollups(firstKey, lastKey, goal.id, db)) {
        progress.focusedSeconds += row.focusedSeconds;
        progress.loggedSeconds += row.loggedSeconds;
    }
    progress.countProgress = LogEntryStore::countLogged(goal.id, period.start, period.end, db);
    return progress;
}

std::vector<DashboardSnapshot::Recent> DashboardSnapshot::loadRecents(qint64 limit, const std::vector<Goal> &goals,
                                                                      Connection &db)
{
    std::vector<Recent> recents;
    for (Session &session : SessionStore::recent(limit, db)) {
        if (session.isRunning())
            continue;
        Recent recent{std::move(session), std::nullopt, {}};
        if (recent.session.goalId) {
            const auto goal = std::find_if(goals.begin(), goals.end(),
                                           [&](const Goal &item) { return item.id == *recent.session.goalId; });
            if (goal != goals.end())
                recent.goal = *goal;
        }
        for (const FocusRun &run : FocusRunStore::runsOfSession(recent.session.id, db))
            recent.timeline.push_back(segmentOf(run));
        recents.push_back(std::move(recent));
    }
    return recents;
}

DashboardSnapshot::Behaviour DashboardSnapshot::loadBehaviour(double from, double now, const Calendar &calendar,
                                                              RunCache &runs, Connection &db)
{
    RunsBySession inWindow;
    const RunsBySession &runsBySession = runs.runs(from, now, db, inWindow);
    std::vector<qint64> planned = SessionStore::recentPlannedSeconds(plannedSample, db);

    Behaviour behaviour;
    behaviour.hold = RunStatistics::hold(RunStatistics::allRuns(runsBySession));
    behaviour.thieves = WhatBreaksYou::thieves(runsBySession, thiefLimit);
    behaviour.totalBreaks = WhatBreaksYou::totalBreaks(runsBySession);
    behaviour.medianBreakMinute =
        SurvivalCurve::medianBreakMinute(SurvivalCurve::curve(SurvivalCurve::observations(runsBySession), survivalMinutes));
    behaviour.advice = Advisor::advise({runsBySession, std::move(planned), calendar});
    return behaviour;
}

} // namespace focuskit
