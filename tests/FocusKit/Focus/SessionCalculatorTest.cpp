#include "FocusKit/Focus/SessionCalculator.h"

#include "FocusKit/Focus/GraceFold.h"
#include "FocusKit/Focus/IntervalClipper.h"
#include "FocusKit/Focus/SegmentMerger.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace focuskit;

namespace {
// Instants in the tables are seconds after this start.
constexpr double t0 = 1'700'000'000.0;

ActivityInterval app(double start, std::optional<double> end, const char *bundleId, const char *host = nullptr,
                     const char *path = nullptr)
{
    ActivityInterval interval;
    interval.startedAt = t0 + start;
    if (end)
        interval.endedAt = t0 + *end;
    interval.state = ActivityState::active;
    interval.bundleId = QString::fromUtf8(bundleId);
    interval.appName = QString::fromUtf8(bundleId).toUpper();
    if (host)
        interval.host = QString::fromUtf8(host);
    if (path)
        interval.path = QString::fromUtf8(path);
    interval.isBrowser = host != nullptr;
    return interval;
}

ActivityInterval away(ActivityState state, double start, double end)
{
    ActivityInterval interval;
    interval.startedAt = t0 + start;
    interval.endedAt = t0 + end;
    interval.state = state;
    return interval;
}

Session session(double end)
{
    Session result;
    result.id = QStringLiteral("00000000-0000-0000-0000-000000000001");
    result.startedAt = t0;
    result.endedAt = t0 + end;
    return result;
}

Session runningSession()
{
    Session result = session(0);
    result.endedAt.reset();
    return result;
}

// Work: the app "a", the app "b" and docs.example.com; everything else is drift.
const std::vector<TargetRule> work{
    TargetRule{TargetKind::app, QStringLiteral("a"), std::nullopt, std::nullopt},
    TargetRule{TargetKind::app, QStringLiteral("b"), std::nullopt, std::nullopt},
    TargetRule{TargetKind::site, std::nullopt, QStringLiteral("example.com"), QStringLiteral("/docs")},
};

std::string format(double seconds)
{
    return QString::number(seconds, 'g', 12).toStdString();
}

// "focused 0-23 a sessionEnd": kind, start and end after t0, identity (or "-"), end reason.
std::string describe(const std::vector<Segment> &timeline)
{
    std::string text;
    for (const Segment &segment : timeline) {
        if (!text.empty())
            text += " | ";
        text += toString(segment.kind).toStdString() + " " + format(segment.startedAt - t0) + "-"
                + format(segment.endedAt - t0) + " " + segment.identity().value_or(QStringLiteral("-")).toStdString()
                + " " + (segment.endedBy ? toString(*segment.endedBy).toStdString() : std::string("?"));
    }
    return text;
}

struct TimelineCase
{
    const char *name;
    std::vector<ActivityInterval> intervals;
    double end; // session end after t0
    double grace;
    const char *timeline;
    double focused, drift, idle;
    qint64 interruptions;
    double longestFocus;
    bool withoutRules = false;
};
} // namespace

TEST(SessionCalculatorTest, Timelines)
{
    const std::vector<TimelineCase> cases{
        {"short drift between the same app folds into one focus",
         {app(0, 10, "a"), app(10, 13, "x"), app(13, 23, "a")}, 23, 5,
         "focused 0-23 a sessionEnd", 23, 0, 0, 0, 23},
        {"a drift run equal to the grace stays and interrupts",
         {app(0, 10, "a"), app(10, 15, "x"), app(15, 25, "a")}, 25, 5,
         "focused 0-10 a drift | drift 10-15 x drift | focused 15-25 a sessionEnd", 20, 5, 0, 1, 10},
        {"short drift between idle stays but does not interrupt",
         {away(ActivityState::idle, 0, 10), app(10, 13, "x"), away(ActivityState::idle, 13, 20)}, 20, 5,
         "idle 0-10 - drift | drift 10-13 x idle | idle 13-20 - sessionEnd", 0, 3, 17, 0, 0},
        {"short drift segments are judged by their sum",
         {app(0, 10, "a"), app(10, 12, "x"), app(12, 14, "y"), app(14, 16, "z"), app(16, 26, "a")}, 26, 5,
         "focused 0-10 a drift | drift 10-12 x drift | drift 12-14 y drift | drift 14-16 z drift | "
         "focused 16-26 a sessionEnd",
         20, 6, 0, 1, 10},
        {"a run of short drift under the grace folds as a whole",
         {app(0, 10, "a"), app(10, 12, "x"), app(12, 14, "y"), app(14, 24, "a")}, 24, 5,
         "focused 0-24 a sessionEnd", 24, 0, 0, 0, 24},
        {"short drift before another work app extends the first one",
         {app(0, 10, "a"), app(10, 13, "x"), app(13, 23, "b")}, 23, 5,
         "focused 0-13 a drift | focused 13-23 b sessionEnd", 23, 0, 0, 0, 23},
        {"short drift at the start moves the first focus back",
         {app(0, 3, "x"), app(3, 13, "a")}, 13, 5, "focused 0-13 a sessionEnd", 13, 0, 0, 0, 13},
        {"short drift after idle moves the next focus back",
         {away(ActivityState::idle, 0, 5), app(5, 8, "x"), app(8, 18, "a")}, 18, 5,
         "idle 0-5 - drift | focused 5-18 a sessionEnd", 13, 0, 5, 0, 13},
        {"short drift at the end is absorbed", {app(0, 10, "a"), app(10, 13, "x")}, 13, 5,
         "focused 0-13 a sessionEnd", 13, 0, 0, 0, 13},
        {"short drift before idle is absorbed",
         {app(0, 10, "a"), app(10, 13, "x"), away(ActivityState::idle, 13, 20)}, 20, 5,
         "focused 0-13 a idle | idle 13-20 - sessionEnd", 13, 0, 7, 0, 13},
        {"grace 0 folds nothing and every drift chunk interrupts",
         {app(0, 10, "a"), app(10, 11, "x"), app(11, 20, "a"), app(20, 20.5, "y")}, 20.5, 0,
         "focused 0-10 a drift | drift 10-11 x drift | focused 11-20 a drift | drift 20-20.5 y sessionEnd", 19, 1.5, 0,
         2, 10},
        {"back-to-back intervals of one host merge; other hosts of one app do not",
         {app(0, 5, "firefox", "example.com", "/docs"), app(5, 9, "firefox", "example.com", "/docs/api"),
          app(9, 12, "firefox", "news.site"), app(12, 20, "firefox", "news.site", "/world")},
         20, 0, "focused 0-9 example.com drift | drift 9-20 news.site sessionEnd", 9, 11, 0, 1, 9},
        {"lock and sleep are idle and merge with a neighbouring gap",
         {app(0, 10, "a"), away(ActivityState::locked, 12, 20), away(ActivityState::asleep, 20, 30), app(30, 40, "a")},
         40, 5, "focused 0-10 a idle | idle 10-30 - drift | focused 30-40 a sessionEnd", 20, 0, 20, 0, 10},
        {"intervals before, after and across the window are clipped to it",
         {app(-50, 10, "a"), app(10, 20, "x"), app(20, 60, "a"), app(70, 80, "x")}, 30, 5,
         "focused 0-10 a drift | drift 10-20 x drift | focused 20-30 a sessionEnd", 20, 10, 0, 1, 10},
        {"an interval still open is cut at the session end", {app(0, 10, "a"), app(10, std::nullopt, "x")}, 30, 5,
         "focused 0-10 a drift | drift 10-30 x sessionEnd", 10, 20, 0, 1, 10},
        {"zero-length, inverted and outside intervals leave an idle gap",
         {app(0, 10, "a"), app(12, 12, "x"), app(15, 13, "y"), app(-20, -10, "z"), app(40, 50, "z"),
          app(20, 30, "a")},
         30, 5, "focused 0-10 a idle | idle 10-20 - drift | focused 20-30 a sessionEnd", 20, 0, 10, 0, 10},
        {"overlapping intervals each keep their span without an idle gap",
         {app(0, 10, "a"), app(5, 15, "x"), app(12, 20, "a")}, 20, 0,
         "focused 0-10 a drift | drift 5-15 x drift | focused 12-20 a sessionEnd", 18, 10, 0, 1, 10},
        {"intervals in any order are sorted by start",
         {app(10, 13, "x"), app(13, 23, "a"), app(0, 10, "a")}, 23, 5, "focused 0-23 a sessionEnd", 23, 0, 0, 0, 23},
        {"no intervals give one idle segment", {}, 60, 5, "idle 0-60 - sessionEnd", 0, 0, 60, 0, 0},
        {"without rules active time is drift", {app(0, 10, "a")}, 10, 5, "drift 0-10 a sessionEnd", 0, 10, 0, 1, 0,
         true},
    };
    for (const TimelineCase &c : cases) {
        SCOPED_TRACE(c.name);
        const SessionOutcome outcome = SessionCalculator::outcome(
            session(c.end), c.intervals, c.withoutRules ? std::span<const TargetRule>() : work, t0 + 1000, c.grace);
        EXPECT_EQ(describe(outcome.timeline), c.timeline);
        EXPECT_DOUBLE_EQ(outcome.focused, c.focused);
        EXPECT_DOUBLE_EQ(outcome.drift, c.drift);
        EXPECT_DOUBLE_EQ(outcome.idle, c.idle);
        EXPECT_EQ(outcome.interruptions, c.interruptions);
        EXPECT_DOUBLE_EQ(outcome.longestFocus, c.longestFocus);
    }
}

TEST(SessionCalculatorTest, RunningSessionEndsAtNowAndOpenIntervalToo)
{
    const std::vector<ActivityInterval> intervals{app(0, 10, "a"), app(10, std::nullopt, "a", nullptr)};
    const SessionOutcome outcome = SessionCalculator::outcome(runningSession(), intervals, work, t0 + 42.5, 5);
    EXPECT_EQ(describe(outcome.timeline), "focused 0-42.5 a sessionEnd");
    EXPECT_DOUBLE_EQ(outcome.focused, 42.5);
}

TEST(SessionCalculatorTest, WindowThatDoesNotEndAfterItsStartIsEmpty)
{
    const std::vector<ActivityInterval> intervals{app(-10, 10, "a")};
    EXPECT_EQ(SessionCalculator::outcome(session(0), intervals, work, t0 + 100, 5), SessionOutcome{});
    EXPECT_EQ(SessionCalculator::outcome(session(-5), intervals, work, t0 + 100, 5), SessionOutcome{});
    EXPECT_EQ(SessionCalculator::outcome(runningSession(), intervals, work, t0, 5), SessionOutcome{});
    EXPECT_EQ(SessionCalculator::outcome(runningSession(), intervals, work, t0 - 1, 5), SessionOutcome{});
}

TEST(SessionCalculatorTest, BadGraceIsSanitised)
{
    // 3 s of drift between focus: folded under a usable grace, kept (and interrupting) under 0.
    const std::vector<ActivityInterval> shortDrift{app(0, 10, "a"), app(10, 13, "x"), app(13, 23, "a")};
    for (double grace : {-5.0, 0.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                         -std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(grace);
        const SessionOutcome outcome = SessionCalculator::outcome(session(23), shortDrift, work, t0 + 100, grace);
        EXPECT_EQ(outcome.timeline.size(), 3u);
        EXPECT_EQ(outcome.interruptions, 1);
    }
    // Above 300 s the grace is 300 s: 299 s of drift folds, 300 s stays.
    for (double drift : {299.0, 300.0}) {
        SCOPED_TRACE(drift);
        const std::vector<ActivityInterval> longDrift{app(0, 10, "a"), app(10, 10 + drift, "x"),
                                                      app(10 + drift, 20 + drift, "a")};
        const SessionOutcome outcome = SessionCalculator::outcome(session(20 + drift), longDrift, work, t0 + 1000, 1e9);
        EXPECT_EQ(outcome.timeline.size(), drift < 300 ? 1u : 3u);
    }
}

TEST(SessionCalculatorTest, TimelineCoversTheWindowWithoutGaps)
{
    std::vector<ActivityInterval> intervals;
    const char *apps[] = {"a", "x", "b", "y", "a"};
    double at = 3;
    for (int i = 0; i < 200; ++i) {
        const double length = 0.25 + (i * 7 % 11);
        intervals.push_back(i % 9 == 4 ? away(ActivityState::idle, at, at + length)
                                       : app(at, at + length, apps[i % 5]));
        at += length + (i % 13 == 0 ? 2 : 0);
    }
    const double end = at + 4;
    const SessionOutcome outcome = SessionCalculator::outcome(session(end), intervals, work, t0 + end, 5);
    ASSERT_FALSE(outcome.timeline.empty());
    EXPECT_EQ(outcome.timeline.front().startedAt, t0);
    EXPECT_EQ(outcome.timeline.back().endedAt, t0 + end);
    for (size_t i = 1; i < outcome.timeline.size(); ++i)
        EXPECT_EQ(outcome.timeline[i].startedAt, outcome.timeline[i - 1].endedAt) << i;
    EXPECT_NEAR(outcome.focused + outcome.drift + outcome.idle, end, 1e-6);
}

TEST(SessionCalculatorTest, DriftBucketsLargestFirstThenLabelDescendingByScalarValue)
{
    // U+FF61 sorts before U+1F600 by scalar value but after it by UTF-16 unit.
    const QString halfwidthStop = QString::fromUtf8("\uFF61");
    const QString grin = QString::fromUtf8("\U0001F600");
    auto drift = [](double start, double end, std::optional<QString> bundleId, std::optional<QString> appName,
                    std::optional<QString> host) {
        return Segment{RunKind::drift, start, end, bundleId, appName, host, std::nullopt};
    };
    const std::vector<Segment> timeline{
        drift(0, 2, halfwidthStop, std::nullopt, std::nullopt),
        drift(2, 4, grin, std::nullopt, std::nullopt),
        Segment{RunKind::focused, 4, 10, QStringLiteral("a"), std::nullopt, std::nullopt, std::nullopt},
        drift(10, 15, QStringLiteral("mail"), QStringLiteral("Mail"), std::nullopt),
        drift(15, 16, std::nullopt, std::nullopt, std::nullopt),
        drift(16, 19, QStringLiteral("firefox"), QStringLiteral("Firefox"), QStringLiteral("news.site")),
        drift(19, 21, QStringLiteral("mail"), QStringLiteral("Mail 2"), std::nullopt),
        drift(21, 22, std::nullopt, std::nullopt, std::nullopt),
        // slivers under a second keep their seconds but are no visits
        drift(22, 22.5, QStringLiteral("mail"), QStringLiteral("Mail"), std::nullopt),
        drift(22.5, 22.75, QStringLiteral("org.chat"), QStringLiteral("Chat"), std::nullopt),
    };
    const std::vector<DriftBucket> expected{
        {QStringLiteral("mail"), QStringLiteral("Mail"), 7.5, 2},
        {QStringLiteral("news.site"), QStringLiteral("news.site"), 3, 1},
        {grin, grin, 2, 1},
        {halfwidthStop, halfwidthStop, 2, 1},
        {std::nullopt, QStringLiteral("Unknown"), 2, 2},
        {QStringLiteral("org.chat"), QStringLiteral("Chat"), 0.25, 0},
    };
    EXPECT_EQ(SessionCalculator::driftByTarget(timeline), expected);
}

TEST(SessionCalculatorTest, CanonicallyEquivalentIdentitiesShareABucketAndMerge)
{
    const QString composed = QString::fromUtf8("caf\u00E9.example");
    const QString decomposed = QString::fromUtf8("cafe\u0301.example");
    const std::vector<Segment> timeline{
        Segment{RunKind::drift, 0, 2, QStringLiteral("firefox"), std::nullopt, composed, std::nullopt},
        Segment{RunKind::focused, 2, 5, QStringLiteral("a"), std::nullopt, std::nullopt, std::nullopt},
        Segment{RunKind::drift, 5, 6, QStringLiteral("firefox"), std::nullopt, decomposed, std::nullopt},
    };
    const std::vector<DriftBucket> buckets = SessionCalculator::driftByTarget(timeline);
    ASSERT_EQ(buckets.size(), 1u);
    EXPECT_EQ(buckets[0].visits, 2);
    EXPECT_EQ(buckets[0].label, composed);

    const std::vector<Segment> merged = SegmentMerger::merge(std::vector<Segment>{timeline[0], [&] {
        Segment next = timeline[2];
        next.startedAt = 2;
        return next;
    }()});
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0].endedAt, 6);
}

TEST(SessionCalculatorTest, StoredOutcomeRebuildsFromRunsInOrdinalOrder)
{
    Session finished = session(30);
    auto run = [](qint64 ordinal, RunKind kind, double start, double end, std::optional<QString> bundleId,
                  std::optional<RunEndReason> endedBy) {
        FocusRun result;
        result.sessionId = QStringLiteral("00000000-0000-0000-0000-000000000001");
        result.kind = kind;
        result.startedAt = t0 + start;
        result.endedAt = t0 + end;
        result.ordinal = ordinal;
        result.bundleId = bundleId;
        result.endedBy = endedBy;
        return result;
    };
    const std::vector<FocusRun> runs{
        run(2, RunKind::focused, 20, 30, QStringLiteral("a"), RunEndReason::sessionEnd),
        run(0, RunKind::focused, 0, 10, QStringLiteral("a"), RunEndReason::drift),
        run(1, RunKind::drift, 10, 20, QStringLiteral("x"), RunEndReason::pause),
    };

    const SessionOutcome absent = SessionOutcome::fromStored(finished, runs);
    EXPECT_EQ(describe(absent.timeline), "focused 0-10 a drift | drift 10-20 x pause | focused 20-30 a sessionEnd");
    EXPECT_EQ(absent.focused, 0);
    EXPECT_EQ(absent.drift, 0);
    EXPECT_EQ(absent.idle, 0);
    EXPECT_EQ(absent.interruptions, 0);
    EXPECT_EQ(absent.longestFocus, 0);
    ASSERT_EQ(absent.driftByTarget.size(), 1u);
    EXPECT_EQ(absent.driftByTarget[0].label, QStringLiteral("x"));

    finished.focusedSeconds = 20;
    finished.driftSeconds = 10;
    finished.idleSeconds = 0;
    finished.interruptions = 1;
    finished.longestFocusSeconds = 10;
    const SessionOutcome stored = SessionOutcome::fromStored(finished, runs);
    EXPECT_EQ(stored.focused, 20);
    EXPECT_EQ(stored.drift, 10);
    EXPECT_EQ(stored.interruptions, 1);
    EXPECT_EQ(stored.longestFocus, 10);
    EXPECT_DOUBLE_EQ(stored.focusQuality(), 20.0 / 30.0);
    EXPECT_EQ(SessionOutcome{}.focusQuality(), 0);
}
