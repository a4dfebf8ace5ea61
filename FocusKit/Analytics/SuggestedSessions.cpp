#include "FocusKit/Analytics/SuggestedSessions.h"

#include "FocusKit/Analytics/SuggestionError.h"
#include "FocusKit/Focus/TargetMatcher.h"
#include "FocusKit/Records/Goal.h"
#include "FocusKit/Records/WorkTarget.h"
#include "FocusKit/Rollups/SessionEnding.h"
#include "FocusKit/Storage/Sqlite/Connection.h"
#include "FocusKit/Storage/Stores/GoalStore.h"
#include "FocusKit/Storage/Stores/IntervalCache.h"
#include "FocusKit/Storage/Mappings/SessionMapping.h"
#include "FocusKit/Storage/Stores/SessionStore.h"
#include "FocusKit/Base/Uuid.h"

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
Span spanOf(double startedAt, std::optional<double> endedAt, double to)
{
    return {startedAt, std::max(endedAt.value_or(to), startedAt + 1.0)};
}

/** Answers whether a half-open span meets any of the session spans, in logarithmic time. */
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

/** What a stretch sees of an interval: its span and which distinct app or site it shows. */
struct Item
{
    double start;
    double end;
    std::size_t shown; // index into the distinct apps and sites of the scan
    qint64 order;      // the interval's id: equal starts go by it, as the interval store orders them
};

/** The label of each distinct app or site of a scan (its site, else its app name, else its bundle
    id), as an index into `texts`, which is in text order; -1 for one with none. */
struct Labels
{
    std::vector<QString> texts;
    std::vector<int> ofShown;

    static std::optional<QString> of(const ActivityInterval &shown)
    {
        return shown.host ? shown.host : shown.appName ? shown.appName : shown.bundleId;
    }

    explicit Labels(const std::vector<const ActivityInterval *> &shown)
    {
        std::map<QString, int> byText;
        for (const ActivityInterval *interval : shown)
            if (std::optional<QString> label = of(*interval))
                byText.try_emplace(std::move(*label), 0);
        texts.reserve(byText.size());
        for (auto &[text, index] : byText) {
            index = int(texts.size());
            texts.push_back(text);
        }
        ofShown.reserve(shown.size());
        for (const ActivityInterval *interval : shown) {
            const std::optional<QString> label = of(*interval);
            ofShown.push_back(label ? byText.at(*label) : -1);
        }
    }
};

struct Accumulator
{
    /** What one label of a stretch gathered: its seconds, and the distinct app or site it was
        last seen as, which gives its destination. */
    struct Share
    {
        int label;
        double seconds;
        std::size_t lastShown;
    };

    double startedAt = 0;
    double lastMatch = 0;
    double matchedSeconds = 0;
    double totalSeconds = 0;
    // By label index, not text: a look-up of the label's text in a tree for every interval cost
    // the scan most of its time, and a tree of texts for every stretch.
    std::vector<Share> shares;

    /** `shareOf[label]` is the label's index into `shares`, or -1: shared by the stretches of one
        scan, and given back as it was by `finish`. */
    void add(const Item &item, const Labels &labels, std::vector<int> &shareOf)
    {
        const double seconds = item.end - item.start;
        matchedSeconds += seconds;
        totalSeconds += seconds;
        lastMatch = item.end;
        const int label = labels.ofShown[item.shown];
        if (label < 0)
            return;
        if (shareOf[std::size_t(label)] < 0) {
            shareOf[std::size_t(label)] = int(shares.size());
            shares.push_back({label, 0, item.shown});
        }
        Share &share = shares[std::size_t(shareOf[std::size_t(label)])];
        share.seconds += seconds;
        share.lastShown = item.shown;
    }

    [[nodiscard]] std::optional<Candidate> finish(const QString &goalId, const Parameters &parameters,
                                                  const std::vector<const ActivityInterval *> &shown,
                                                  const Labels &labels, std::vector<int> &shareOf)
    {
        for (const Share &share : shares)
            shareOf[std::size_t(share.label)] = -1;
        if (matchedSeconds < double(parameters.minimumSeconds) || !(totalSeconds > 0)
            || matchedSeconds / totalSeconds < parameters.minimumMatchShare)
            return std::nullopt;
        // equal seconds keep the labels' text order
        std::sort(shares.begin(), shares.end(), [](const Share &a, const Share &b) { return a.label < b.label; });
        std::stable_sort(shares.begin(), shares.end(), [](const Share &a, const Share &b) { return a.seconds > b.seconds; });
        Candidate candidate{goalId, startedAt, lastMatch, std::llround(matchedSeconds), {}, {}};
        for (const Share &share : shares) {
            const QString &label = labels.texts[std::size_t(share.label)];
            const ActivityInterval &last = *shown[share.lastShown];
            candidate.labels.push_back(label);
            candidate.destinations.push_back(Destination{last.bundleId, last.host, label});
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

namespace {

/** One goal's stretches over items in start order; `shown[i]` is the app or site of index i and
    `matched[i]` whether it counts as the goal's work. */
std::vector<Candidate> scanItems(const std::vector<Item> &items, const std::vector<const ActivityInterval *> &shown,
                                 const std::vector<bool> &matched, const QString &goalId, const Parameters &parameters)
{
    std::vector<Candidate> result;
    const Labels labels(shown);
    std::vector<int> shareOf(labels.texts.size(), -1);
    std::optional<Accumulator> open;
    const auto finishOpen = [&] {
        if (auto candidate = open->finish(goalId, parameters, shown, labels, shareOf))
            result.push_back(std::move(*candidate));
        open.reset();
    };
    for (const Item &item : items) {
        if (!(item.end > item.start))
            continue;
        if (matched[item.shown]) {
            if (open && item.start - open->lastMatch > parameters.maximumGapSeconds)
                finishOpen();
            if (!open)
                open = Accumulator{item.start, item.end, 0, 0, {}};
            open->add(item, labels, shareOf);
        } else if (open) {
            if (item.end - open->lastMatch > parameters.maximumGapSeconds)
                finishOpen();
            else
                open->totalSeconds += item.end - item.start;
        }
    }
    if (open)
        finishOpen();
    return result;
}

} // namespace

std::vector<Candidate> scan(std::vector<ActivityInterval> intervals, const QString &goalId,
                            std::span<const TargetRule> rules, const Parameters &parameters)
{
    std::stable_sort(intervals.begin(), intervals.end(),
                     [](const ActivityInterval &a, const ActivityInterval &b) { return a.startedAt < b.startedAt; });
    std::vector<Item> items;
    std::vector<const ActivityInterval *> shown;
    std::vector<bool> matched;
    for (const ActivityInterval &interval : intervals) {
        if (!interval.endedAt)
            continue;
        items.push_back({interval.startedAt, *interval.endedAt, shown.size(), qint64(items.size())});
        shown.push_back(&interval);
        matched.push_back(TargetMatcher::matches(interval, rules));
    }
    return scanItems(items, shown, matched, goalId, parameters);
}

std::vector<Candidate> candidates(double from, double to, const Parameters &parameters, Connection &db)
{
    IntervalCache activity(0, IntervalCache::Texts::onDemand);
    return candidates(from, to, parameters, activity, db);
}

std::vector<Candidate> candidates(double from, double to, const Parameters &parameters, IntervalCache &activity,
                                  Connection &db)
{
    std::vector<Span> spans;
    // Every interval that starts inside a finished session touches it, so the activity needs
    // none of them (a running session's span grows with `to`: its intervals are read).
    std::vector<IntervalCache::Stretch> finished;
    for (const auto &[startedAt, endedAt] : SessionStore::overlappingSpans(from, to, db)) {
        const Span span = spanOf(startedAt, endedAt, to);
        spans.push_back(span);
        if (endedAt)
            finished.push_back({span.start, span.end});
    }
    const SessionSpans sessions(std::move(spans));

    std::vector<std::pair<QString, std::vector<TargetRule>>> goals;
    for (const Goal &goal : GoalStore::activeGoals(db)) {
        std::vector<TargetRule> rules;
        for (const WorkTarget &target : GoalStore::workTargets(goal.id, db))
            rules.push_back(target.rule());
        if (!rules.empty())
            goals.emplace_back(goal.id, std::move(rules));
    }
    if (goals.empty())
        return {};

    // Only each interval's span and which distinct app or site it shows are looked at: activity
    // repeats a few apps and sites, and each is matched once per goal.
    if (activity.texts() == IntervalCache::Texts::onDemand)
        activity.refresh(from, std::move(finished), db);
    else
        activity.refresh(from, db);
    const std::vector<IntervalCache::Entry> &entries = activity.entries();
    std::vector<Item> items;
    std::vector<std::size_t> unresolved;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const IntervalCache::Entry &entry = entries[index];
        if (!(entry.startedAt < to))
            break;
        // cut to the window as IntervalClipper does: an open interval ends at `to`
        const double start = std::max(entry.startedAt, from);
        const double end = std::min(entry.endedAt.value_or(to), to);
        if (end > start && !sessions.overlaps(start, end)) {
            items.push_back({start, end, index, entry.id}); // the entry's index until resolved
            if (entry.shown == IntervalCache::unresolved)
                unresolved.push_back(index);
        }
    }
    // only the intervals outside sessions are read whole
    if (!unresolved.empty())
        activity.resolve(std::move(unresolved), db);
    for (Item &item : items)
        item.shown = entries[item.shown].shown;
    // by start, equal starts by id, as the interval store orders them; cutting at `from` may undo it
    const auto byStartThenOrder = [](const Item &a, const Item &b) {
        return a.start != b.start ? a.start < b.start : a.order < b.order;
    };
    if (!std::is_sorted(items.begin(), items.end(), byStartThenOrder))
        std::sort(items.begin(), items.end(), byStartThenOrder);

    std::vector<const ActivityInterval *> shown;
    for (quint32 index = 0; index < activity.shownCount(); ++index)
        shown.push_back(&activity.shown(index));
    std::vector<Candidate> result;
    for (const auto &[goalId, rules] : goals) {
        std::vector<bool> matched;
        for (const ActivityInterval *interval : shown)
            matched.push_back(TargetMatcher::matches(*interval, rules));
        for (Candidate &candidate : scanItems(items, shown, matched, goalId, parameters))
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
    if (SessionStore::isAnyOverlapping(candidate.startedAt, std::max(candidate.endedAt, candidate.startedAt + 1.0), db))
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
        SessionEnding::storeEnded(*stored, calendar, grace, now, now, db);
    }
    return session;
}

} // namespace focuskit::SuggestedSessions
