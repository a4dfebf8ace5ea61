#include "App/Onboarding/OnboardingPracticeModel.h"

#include "App/Onboarding/OnboardingWebsiteDemoModel.h"
#include "tests/App/Support/TestApplication.h"
#include "tests/Support/QtPrinters.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quillmark {
namespace {

constexpr double shownAt = 1'765'000'000;

class OnboardingPracticeModelTest : public ::testing::Test
{
protected:
    OnboardingPracticeModelTest() { testsupport::testApplication(); }

    double now = shownAt;
    OnboardingPracticeModel practice{[this] { return now; }};
};

TEST_F(OnboardingPracticeModelTest, AFreshPracticeIsEightMinutesIntoTwentyFive)
{
    EXPECT_EQ(practice.clockText(), "17:00");
    EXPECT_DOUBLE_EQ(practice.progress(), 0.32);
    EXPECT_EQ(practice.islandWidth(), 246);
    EXPECT_EQ(practice.pipMood(), "happy");
    now += 60;
    practice.tick();
    EXPECT_EQ(practice.clockText(), "16:00");
}

TEST_F(OnboardingPracticeModelTest, ClockAndLineFollowTheLengthAndStopAtTheEnd)
{
    struct Case {
        const char *name;
        double elapsedSinceShown; // after the practice was restarted at shownAt
        int minutes;
        const char *clock;
        double progress;
    };
    practice.setGoal(QStringLiteral("Draft"));
    practice.start(); // starts at shownAt
    for (const Case &c : {Case{"an hour uses the hour form", 0, 60, "1:00:00", 0},
                          Case{"then counts down", 1, 60, "59:59", 1.0 / 3600},
                          Case{"45 chosen five minutes in keeps the start", 300, 45, "40:00", 300.0 / 2700},
                          Case{"past the end stays at 0:00, full", 3 * 3600, 25, "0:00", 1}}) {
        SCOPED_TRACE(c.name);
        now = shownAt + c.elapsedSinceShown;
        practice.tick();
        practice.setMinutes(c.minutes);
        EXPECT_EQ(practice.clockText(), c.clock);
        EXPECT_DOUBLE_EQ(practice.progress(), c.progress);
        EXPECT_DOUBLE_EQ(practice.startedAt(), shownAt);
    }
}

TEST_F(OnboardingPracticeModelTest, AGoalOfSpacesShowsAsTypedButCannotStart)
{
    EXPECT_EQ(practice.deskTitle(), "A little time, just for this.");
    EXPECT_FALSE(practice.canStart());
    practice.setGoal(QStringLiteral("   "));
    EXPECT_EQ(practice.deskTitle(), "   ");
    EXPECT_FALSE(practice.canStart());
    now += 100;
    practice.start();
    EXPECT_DOUBLE_EQ(practice.startedAt(), shownAt - 480); // nothing happened
}

TEST_F(OnboardingPracticeModelTest, PlanningAndDriftingShapeTheIsland)
{
    practice.setDrifting(true);
    EXPECT_EQ(practice.islandWidth(), 280);
    EXPECT_EQ(practice.pipMood(), "drift");
    EXPECT_TRUE(practice.showsDriftTag());
    EXPECT_EQ(practice.deskSubtitle(), "A small detour. You can always come back.");
    practice.togglePlanning();
    EXPECT_EQ(practice.islandWidth(), 326);
    EXPECT_EQ(practice.pipMood(), "drift"); // keeps the mood, hides the tag
    EXPECT_FALSE(practice.showsDriftTag());

    practice.setGoal(QStringLiteral(" Draft "));
    now += 30;
    practice.start();
    EXPECT_FALSE(practice.planning());
    EXPECT_FALSE(practice.drifting());
    EXPECT_DOUBLE_EQ(practice.startedAt(), now);
    EXPECT_EQ(practice.goal(), " Draft "); // left as typed
    EXPECT_EQ(practice.clockText(), "25:00");
}

TEST_F(OnboardingPracticeModelTest, SettersNotifyOnlyOnChange)
{
    QSignalSpy drifting(&practice, &OnboardingPracticeModel::driftingChanged);
    practice.setDrifting(true);
    practice.setDrifting(true);
    EXPECT_EQ(drifting.count(), 1);
    QSignalSpy time(&practice, &OnboardingPracticeModel::timeChanged);
    practice.tick(); // same second
    EXPECT_EQ(time.count(), 0);
}

TEST(OnboardingWebsiteDemoModelTest, TheBeatAlternatesUnlessMotionIsReduced)
{
    testsupport::testApplication();
    OnboardingWebsiteDemoModel demo;
    EXPECT_FALSE(demo.drifting());
    EXPECT_EQ(demo.islandWidth(), 168);
    EXPECT_EQ(demo.timer().interval(), 2800);
    EXPECT_TRUE(demo.timer().isActive());
    demo.beat();
    EXPECT_TRUE(demo.drifting());
    EXPECT_EQ(demo.islandWidth(), 208);
    demo.beat();
    EXPECT_FALSE(demo.drifting());

    demo.setReduceMotion(true);
    demo.beat();
    demo.beat();
    demo.beat();
    EXPECT_FALSE(demo.drifting());
    EXPECT_EQ(demo.accessibleText(), "Example. Time on figma.com counts as work; time on youtube.com counts as drift.");
}

} // namespace
} // namespace quillmark
