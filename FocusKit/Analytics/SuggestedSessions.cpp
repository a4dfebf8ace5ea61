#include "FocusKit/Analytics/SuggestedSessions.h"

#include "FocusKit/Analytics/SuggestionError.h"
#include "FocusKit/Focus/IntervalClipper.h"
#include "FocusKit/Focus/TargetMatcher.h"
#include "FocusKit/Records/Goal.h"
#include "FocusKit/Records/WorkTarget.h"
#include "FocusKit/Rollups/ScoreBuilder.h"
#include "FocusKit/Rollups/SessionEnding.h"
#include "FocusKit/Storage/Connection.h"
#include "FocusKit/Storage/GoalStore.h"
#include "FocusKit/Storage/SessionStore.h"
#include "FocusKit/Storage/Uuid.h"
#include "FocusKit/Tracking/IntervalStore.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

namespace focuskit::SuggestedSessions {

namespace {

struct Span
{
    double start;
    double end;
};

// What a session occupies: from its start to its end (`to` while it runs), and at least its first
// second, so a session of zero length still hides the activity at its start.
Span spanOf(const Session &session, double to)
{
    return {session.startedAt, std::max(session.endedAt.value_or(to), session.startedAt + 1.0)};
}

/// Answers whether a half-open span meets any of the session spans, in logarithmic time.
class SessionSpans
{
public:
    explicit SessionSpans(std::vector<Span> spans) : m_spans(std::move(spans))
    {
        std::sort(m_spans.begin(), m_spans.end(), [](const Span &a, const Span &b) { return a.start < b.start; });
        double reach = -INFINITY;
        for (const Span &span : m_spans) {
            reach = std::max(reach, span.end);
            m_reach.push_back(reach);
        }
    }

    [[nodiscard]] bool overlaps(double start, double end) const
    {
        if (!(end > start))
            return false;
        // the spans that start before `end`; one of them overlaps when the furthest end passes `start`
        const auto after = std::partition_point(m_spans.begin(), m_spans.end(),
                                                [&](const Span &span) { return span.start < end; });
        const auto count = std::size_t(after - m_spans.begin());
        return count > 0 && m_reach[count - 1] > start;
    }

private:
    std::vector<Span> m_spans;
    std::vector<double> m_reach; // the furthest end among the first i + 1 spans
};

struct Accumulator
{
    double startedAt = 0;
    double lastMatch = 0;
    double matchedSeconds = 0;
    double totalSeconds = 0;
    std::map<QString, double> labels;
    std::map<QString, Destination> destinations;

    void add(const ActivityInterval &interval, double seconds)
    {
        matchedSeconds += seconds;
        totalSeconds += seconds;
        lastMatch = *interval.endedAt;
        const std::optional<QString> label = interval.host ? interval.host
                                             : interval.appName ? interval.appName
                                                                : interval.bundleId;
        if (!label)
            return;
        labels[*label] += seconds;
        destinations[*label] = Destination{interval.bundleId, interval.host, *label};
    }

    [[nodiscard]] std::optional<Candidate> finish(const QString &goalId, const Parameters &parameters) const
    {
        if (matchedSeconds < double(parameters.minimumSeconds) || !(totalSeconds > 0)
            || matchedSeconds / totalSeconds < parameters.minimumMatchShare)
            return std::nullopt;
        std::vector<std::pair<QString, double>> ranked(labels.begin(), labels.end());
        // equal seconds keep the labels' text order
        std::stable_sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
        Candidate candidate{goalId, startedAt, lastMatch, std::llround(matchedSeconds), {}, {}};
        for (const auto &[label, seconds] : ranked) {
            candidate.labels.push_back(label);
            candidate.destinations.push_back(destinations.at(label));
        }
        return candidate;
    }
};

} // namespace

QString Candidate::id() const
{
    char digits[64];
    // the shortest fixed-point text that reads back as the same double
    const auto [end, error] = std::to_chars(std::begin(digits), std::end(digits), startedAt, std::chars_format::fixed);
    QString text = QString::fromLatin1(digits, error == std::errc() ? int(end - digits) : 0);
    if (std::isfinite(startedAt) && !text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return goalId + QLatin1Char('|') + text;
}

std::vector<Candidate> scan(std::vector<ActivityInterval> intervals, const QString &goalId,
                            std::span<const TargetRule> rules, const Parameters &parameters)
{
    std::stable_sort(intervals.begin(), intervals.end(),
                     [](const ActivityInterval &a, const ActivityInterval &b) { return a.startedAt < b.startedAt; });
    std::vector<Candidate> result;
    std::optional<Accumulator> open;
    const auto finishOpen = [&] {
        if (auto candidate = open->finish(goalId, parameters))
            result.push_back(std::move(*candidate));
        open.reset();
    };
    for (const ActivityInterval &interval : intervals) {
        if (!interval.endedAt || !(*interval.endedAt > interval.startedAt))
            continue;
        const double seconds = *interval.endedAt - interval.startedAt;
        const bool matched = TargetMatcher::matches(interval, rules);
        if (matched) {
            if (open && interval.startedAt - open->lastMatch > parameters.maximumGapSeconds)
                finishOpen();
            if (!open)
                open = Accumulator{interval.startedAt, *interval.endedAt, 0, 0, {}, {}};
            open->add(interval, seconds);
        } else if (open) {
            if (*interval.endedAt - open->lastMatch > parameters.maximumGapSeconds)
                finishOpen();
            else
                open->totalSeconds += seconds;
        }
    }
    if (open)
        finishOpen();
    return result;
}

std::vector<Candidate> candidates(double from, double to, const Parameters &parameters, Connection &db)
{
    std::vector<Span> spans;
    for (const Session &session : Records::fetchAll<Session>(
             db, QStringLiteral("SELECT * FROM session WHERE started_at < ? AND (ended_at IS NULL OR ended_at > ?)"),
             {to, from}))
        spans.push_back(spanOf(session, to));
    const SessionSpans sessions(std::move(spans));

    const std::vector<ActivityInterval> touching = IntervalStore::overlapping(from, to, db);
    std::vector<ActivityInterval> unlogged;
    for (ActivityInterval &interval : IntervalClipper::clip(touching, from, to, to)) {
        if (!sessions.overlaps(interval.startedAt, interval.endedAt.value_or(to))) {
            interval.endedAt = interval.endedAt.value_or(to);
            unlogged.push_back(std::move(interval));
        }
    }

    std::vector<Candidate> result;
    for (const Goal &goal : GoalStore::activeGoals(db)) {
        std::vector<TargetRule> rules;
        for (const WorkTarget &target : GoalStore::workTargets(goal.id, db))
            rules.push_back(target.rule());
        if (rules.empty())
            continue;
        for (Candidate &candidate : scan(unlogged, goal.id, rules, parameters))
            result.push_back(std::move(candidate));
    }
    std::stable_sort(result.begin(), result.end(),
                     [](const Candidate &a, const Candidate &b) { return a.startedAt < b.startedAt; });
    return result;
}

Session accept(const Candidate &candidate, const std::optional<QString> &title, const Calendar &calendar, double grace,
               double now, Connection &db)
{
    // A candidate is found outside every session, so an overlap means it was logged already (a
    // second press) or the dashboard that offered it is stale; storing it would count the time twice.
    const bool taken = db.row(QStringLiteral("SELECT 1 FROM session WHERE started_at < ? AND "
                                             "(ended_at IS NULL OR MAX(ended_at, started_at + 1) > ?) LIMIT 1"),
                              {std::max(candidate.endedAt, candidate.startedAt + 1.0), candidate.startedAt})
                           .has_value();
    if (taken)
        throw SuggestionError("This stretch of work overlaps a session that is already stored.");

    Session session;
    session.id = Uuid::newText();
    session.goalId = candidate.goalId;
    session.title = title;
    session.startedAt = candidate.startedAt;
    session.plannedSeconds = std::llround(candidate.endedAt - candidate.startedAt);
    session.hardStop = false;
    session.source = SessionSource::suggested;

    SessionStore::insert(session, GoalStore::workTargets(candidate.goalId, db), db);

    std::optional<Session> stored = Records::fetchByKey<Session>(db, {session.id});
    if (stored && !stored->endedAt) {
        stored->endedAt = candidate.endedAt;
        stored->endReason = SessionEndReason::completed;
        SessionEnding::storeEnded(*stored, calendar, grace, now, db);
        // The score table is rebuilt whole: through the candidate's end it would lose the days after it.
        ScoreBuilder::rebuild(now, calendar, ScoreParameters::standard, db);
    }
    return session;
}

} // namespace focuskit::SuggestedSessions
