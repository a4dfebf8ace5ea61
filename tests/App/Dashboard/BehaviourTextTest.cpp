#include "App/Dashboard/BehaviourText.h"

#include "tests/Support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace quillmark;
using focuskit::DashboardSnapshot;

TEST(BehaviourTextTest, MinutesRoundHalvesAwayFromZero)
{
    for (const auto &[seconds, minutes] : {std::pair{1530.0, 26LL}, std::pair{29.4, 0LL}, std::pair{89.9, 1LL},
                                           std::pair{90.0, 2LL}, std::pair{0.0, 0LL}}) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(BehaviourText::minutes(seconds), minutes);
    }
}

TEST(BehaviourTextTest, HoldAndSurvivalLines)
{
    focuskit::Distribution hold;
    hold.count = 1;
    hold.median = 1530;
    hold.p25 = 29.4;
    hold.p75 = 89.9;
    EXPECT_EQ(BehaviourText::holdValue(hold), QStringLiteral("26"));
    EXPECT_EQ(BehaviourText::holdDetail(hold), QStringLiteral("half your runs end between 0 and 1 · 1 run"));

    DashboardSnapshot::Behaviour behaviour;
    behaviour.medianBreakMinute = 7;
    EXPECT_EQ(BehaviourText::survivalText(behaviour), QString()); // not without a hold
    behaviour.hold = hold;
    EXPECT_EQ(BehaviourText::survivalText(behaviour),
              QStringLiteral("By minute 7 of a session, half of them have already broken once."));
    behaviour.medianBreakMinute.reset();
    EXPECT_EQ(BehaviourText::survivalText(behaviour), QString());

    EXPECT_EQ(BehaviourText::subtitle(DashboardSnapshot::Range::week), QStringLiteral("Last 7 days · completed sessions"));
    EXPECT_EQ(BehaviourText::subtitle(DashboardSnapshot::Range::quarter),
              QStringLiteral("Last 90 days · completed sessions"));
}

TEST(BehaviourTextTest, InterruptionTexts)
{
    focuskit::WhatBreaksYou::Thief thief;
    thief.breaks = 3;
    thief.averageSeconds = 45;
    EXPECT_EQ(BehaviourText::breaksText(thief, 3), QStringLiteral("3 of 3"));
    EXPECT_EQ(BehaviourText::breaksHelp(thief, 3), QStringLiteral("Ended 3 of 3 interrupted focus runs"));
    EXPECT_EQ(BehaviourText::averageVisitText(thief), QStringLiteral("45s average visit"));
    thief.averageSeconds = 3900;
    EXPECT_EQ(BehaviourText::averageVisitText(thief), QStringLiteral("1h 05m average visit"));
}
