#include "FocusKit/Analytics/WhatBreaksYou.h"

#include "RunFixtures.h"

#include <gtest/gtest.h>

using namespace focuskit;
using focuskit::testing::SessionRuns;

namespace {
// `breaks` broken focus runs, each followed by a drift of `driftSeconds` into `host`.
std::vector<FocusRun> breaksInto(const QString &session, const QString &host, int breaks, qint64 driftSeconds)
{
    SessionRuns runs(session);
    for (int i = 0; i < breaks; ++i)
        runs.focused(600, RunEndReason::drift).drift(driftSeconds, host);
    return runs.runs();
}
} // namespace

TEST(WhatBreaksYouTest, RepeatedBreaksIntoOneSiteMakeOneThief)
{
    const RunsBySession map{{QStringLiteral("S"), SessionRuns(QStringLiteral("S"))
                                                      .focused(600, RunEndReason::drift)
                                                      .drift(60, QStringLiteral("news.example"))
                                                      .focused(600, RunEndReason::drift)
                                                      .drift(120, QStringLiteral("news.example"))
                                                      .focused(600, RunEndReason::drift)
                                                      .drift(180, QStringLiteral("news.example"))
                                                      .runs()}};
    const auto thieves = WhatBreaksYou::thieves(map, 3);
    ASSERT_EQ(thieves.size(), 1u);
    EXPECT_EQ(thieves[0], (WhatBreaksYou::Thief{QStringLiteral("news.example"), QStringLiteral("news.example"),
                                               std::nullopt, QStringLiteral("news.example"), 3, 360, 120.0}));
    EXPECT_EQ(WhatBreaksYou::totalBreaks(map), 3);
}

TEST(WhatBreaksYouTest, BreaksWithoutANamedDriftCountOnlyInTheTotal)
{
    const RunsBySession map{{QStringLiteral("S"), SessionRuns(QStringLiteral("S"))
                                                      .focused(600, RunEndReason::drift)
                                                      .idle(60)
                                                      .focused(600, RunEndReason::drift)
                                                      .drift(60, std::nullopt)
                                                      .focused(600, RunEndReason::drift) // last run: nothing follows
                                                      .runs()}};
    EXPECT_EQ(WhatBreaksYou::totalBreaks(map), 3);
    EXPECT_TRUE(WhatBreaksYou::thieves(map, 3).empty());
}

// A browser's site-less moment before its tab was read, or a switch straight back, is passed over:
// the break goes to the first drift long enough to be a visit, or to nobody.
TEST(WhatBreaksYouTest, ASliverIsNeverBlamed)
{
    const QString firefox = QStringLiteral("firefox-esr");
    const RunsBySession map{{QStringLiteral("S"), SessionRuns(QStringLiteral("S"))
                                                      .focused(600, RunEndReason::drift)
                                                      .drift(0.1, std::nullopt, firefox, QStringLiteral("Firefox ESR"))
                                                      .drift(60, QStringLiteral("news.example"), firefox)
                                                      .focused(600, RunEndReason::drift)
                                                      .drift(0.6, std::nullopt, QStringLiteral("org.chat"))
                                                      .focused(600, RunEndReason::drift)
                                                      .drift(0.3, std::nullopt, firefox)
                                                      .runs()}};
    const auto thieves = WhatBreaksYou::thieves(map, 3);
    ASSERT_EQ(thieves.size(), 1u);
    EXPECT_EQ(thieves[0], (WhatBreaksYou::Thief{QStringLiteral("news.example"), QStringLiteral("news.example"), firefox,
                                               QStringLiteral("news.example"), 1, 60, 60.0}));
    EXPECT_EQ(WhatBreaksYou::totalBreaks(map), 3);
}

TEST(WhatBreaksYouTest, AppThiefIsKnownByBundleIdAndLabelledByName)
{
    const RunsBySession map{{QStringLiteral("S"), SessionRuns(QStringLiteral("S"))
                                                      .focused(600, RunEndReason::drift)
                                                      .drift(30, std::nullopt, QStringLiteral("org.chat"), QStringLiteral("Chat"))
                                                      .focused(600, RunEndReason::drift)
                                                      .drift(30, std::nullopt, QStringLiteral("org.nameless"))
                                                      .runs()}};
    const auto thieves = WhatBreaksYou::thieves(map, 3);
    ASSERT_EQ(thieves.size(), 2u);
    EXPECT_EQ(thieves[0].identity, QStringLiteral("org.chat"));
    EXPECT_EQ(thieves[0].label, QStringLiteral("Chat"));
    EXPECT_EQ(thieves[1].label, QStringLiteral("org.nameless"));
}

TEST(WhatBreaksYouTest, RankedByBreaksThenSecondsAndLimited)
{
    const RunsBySession map{
        {QStringLiteral("A"), breaksInto(QStringLiteral("A"), QStringLiteral("a.example"), 4, 50)},  // 4 / 200 s
        {QStringLiteral("B"), breaksInto(QStringLiteral("B"), QStringLiteral("b.example"), 4, 125)}, // 4 / 500 s
        {QStringLiteral("C"), breaksInto(QStringLiteral("C"), QStringLiteral("c.example"), 6, 100 / 6 + 1)},
    };
    const auto thieves = WhatBreaksYou::thieves(map, 3);
    ASSERT_EQ(thieves.size(), 3u);
    EXPECT_EQ(thieves[0].identity, QStringLiteral("c.example"));
    EXPECT_EQ(thieves[1].identity, QStringLiteral("b.example"));
    EXPECT_EQ(thieves[2].identity, QStringLiteral("a.example"));
    EXPECT_EQ(WhatBreaksYou::thieves(map, 1).size(), 1u);
    EXPECT_TRUE(WhatBreaksYou::thieves(map, 0).empty());
}
