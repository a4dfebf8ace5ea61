#include "App/Session/SessionTimeline.h"

#include "tests/Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quillmark {
namespace {

using focuskit::RunKind;
using focuskit::Segment;

// 14:00:00 UTC on Tuesday 3 March 2026.
constexpr double twoPm = 1772546400.0;

Segment segment(RunKind kind, double from, double to, std::optional<QString> bundleId = std::nullopt,
                std::optional<QString> appName = std::nullopt, std::optional<QString> host = std::nullopt)
{
    return {kind, from, to, bundleId, appName, host, std::nullopt};
}

QStringList labels(const QList<SessionTimeline::Tick> &ticks)
{
    QStringList result;
    for (const SessionTimeline::Tick &tick : ticks)
        result.append(tick.label);
    return result;
}

TEST(SessionTimelineTest, TicksShowSecondsOnlyUnderFiveMinutes)
{
    const QTimeZone utc = QTimeZone::utc();
    EXPECT_EQ(labels(SessionTimeline::ticks(twoPm, twoPm + 299, utc)),
              QStringList({"14:00:00", "14:01:14", "14:02:29", "14:03:44", "14:04:59"}));
    EXPECT_EQ(labels(SessionTimeline::ticks(twoPm, twoPm + 300, utc)),
              QStringList({"14:00", "14:01", "14:02", "14:03", "14:05"}));
    const QList<SessionTimeline::Tick> ticks = SessionTimeline::ticks(twoPm, twoPm + 3600, utc);
    ASSERT_EQ(ticks.size(), 5);
    EXPECT_EQ(ticks[2].fraction, 0.5);
    EXPECT_TRUE(SessionTimeline::ticks(twoPm, twoPm, utc).isEmpty());
    EXPECT_TRUE(SessionTimeline::ticks(twoPm, twoPm - 60, utc).isEmpty());
    EXPECT_TRUE(SessionTimeline::ticks(twoPm, std::nan(""), utc).isEmpty());
}

TEST(SessionTimelineTest, TickLabelsAreFlushAtTheEdgesAndCentredBetween)
{
    EXPECT_EQ(SessionTimeline::tickLabelX(0, 5, 0, 400, 40), 0);
    EXPECT_EQ(SessionTimeline::tickLabelX(2, 5, 0.5, 400, 40), 180);
    EXPECT_EQ(SessionTimeline::tickLabelX(4, 5, 1, 400, 40), 360);
}

TEST(SessionTimelineTest, BarsShareTheWidthByCountedSeconds)
{
    struct Case {
        const char *name;
        std::vector<Segment> segments;
        QList<double> expected;
    };
    const std::vector<Case> cases{
        {"proportional",
         {segment(RunKind::focused, 0, 60), segment(RunKind::drift, 60, 90), segment(RunKind::idle, 90, 120)},
         {200, 100, 100}},
        {"a backwards segment gets nothing and counts nothing",
         {segment(RunKind::focused, 0, 60), segment(RunKind::drift, 90, 60), segment(RunKind::focused, 90, 150)},
         {200, 0, 200}},
        {"all zero", {segment(RunKind::focused, 10, 10), segment(RunKind::drift, 10, 10)}, {0, 0}},
        {"empty", {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SessionTimeline::barWidths(c.segments, 400), c.expected);
    }
}

TEST(SessionTimelineTest, WidthDecidesWhatABarShows)
{
    using Content = SessionTimeline::BarContent;
    for (const auto &[width, expected] : {std::pair{27.0, Content::colourOnly}, std::pair{27.99, Content::colourOnly},
                                          std::pair{28.0, Content::icon}, std::pair{92.0, Content::icon},
                                          std::pair{92.5, Content::iconAndLabel}, std::pair{93.0, Content::iconAndLabel}}) {
        SCOPED_TRACE(width);
        EXPECT_EQ(SessionTimeline::barContent(width), expected);
    }
}

TEST(SessionTimelineTest, LabelsAndHoverTexts)
{
    struct Case {
        Segment segment;
        const char *label;
        const char *hover;
    };
    const std::vector<Case> cases{
        {segment(RunKind::focused, 0, 187, "org.example.Editor", "Editor"), "Editor", "Editor · 3m 07s"},
        {segment(RunKind::idle, 0, 60), "away", "Away from the keyboard · 1m 00s"},
        {segment(RunKind::drift, 0, 5), "Unknown", "Unknown · 0m 05s"},
        {segment(RunKind::focused, 0, 5), "Unknown", "Unknown · 0m 05s"},
        // a browser on a site is named by the site
        {segment(RunKind::drift, 0, 45, "firefox-esr", "Firefox", "news.example.com"), "news.example.com",
         "news.example.com · 0m 45s"},
        {segment(RunKind::drift, 0, 45, "org.example.Bare"), "org.example.Bare", "org.example.Bare · 0m 45s"},
        // an empty name is still a name
        {segment(RunKind::focused, 0, 45, std::nullopt, QString()), "", " · 0m 45s"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(SessionTimeline::barLabel(c.segment), QString::fromUtf8(c.label));
        EXPECT_EQ(SessionTimeline::barHoverText(c.segment), QString::fromUtf8(c.hover));
    }
}

} // namespace
} // namespace quillmark
