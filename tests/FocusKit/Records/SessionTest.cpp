#include "FocusKit/Records/Session.h"
#include "FocusKit/Records/SessionTarget.h"
#include "FocusKit/Records/WorkTarget.h"
#include "tests/Support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace focuskit;

namespace {
Session endedSession(std::optional<qint64> focused, std::optional<qint64> drift, std::optional<qint64> idle)
{
    return {"S-1", "G-1", {}, 0.0, 600.0, 600, true, SessionEndReason::completed, SessionSource::manual,
            focused, drift, idle, 0, 0};
}
} // namespace

TEST(Session, RunningExactlyWhileEndedAtIsAbsent)
{
    Session session = endedSession({}, {}, {});
    EXPECT_FALSE(session.isRunning());
    session.endedAt.reset();
    EXPECT_TRUE(session.isRunning());
}

TEST(Session, FocusQualityIgnoresIdleAndNeedsBothFigures)
{
    struct Case
    {
        std::optional<qint64> focused, drift, idle;
        std::optional<double> expected;
    };
    for (const Case &c : {Case{300, 100, 0, 0.75}, Case{60, 0, 500, 1.0}, Case{0, 0, 100, std::nullopt},
                          Case{300, std::nullopt, 0, std::nullopt}, Case{std::nullopt, 100, 0, std::nullopt}}) {
        SCOPED_TRACE(testing::PrintToString(c.focused) + " " + testing::PrintToString(c.drift));
        EXPECT_EQ(endedSession(c.focused, c.drift, c.idle).focusQuality(), c.expected);
    }
}

TEST(SessionTarget, CopiesTheRuleOfAWorkTargetAndDropsItsIdentity)
{
    const WorkTarget site{"W-1", "G-1", TargetKind::site, {}, "qt.io", "/docs", 5.0};
    const SessionTarget fromSite = SessionTarget::from("S-1", site);
    EXPECT_EQ(fromSite, (SessionTarget{"S-1", TargetKind::site, {}, "qt.io", "/docs"}));
    EXPECT_EQ(fromSite.rule(), site.rule());

    const SessionTarget fromApp = SessionTarget::from("S-1", WorkTarget{"W-2", "G-1", TargetKind::app, "kate", {}, {}, 6.0});
    EXPECT_EQ(fromApp, (SessionTarget{"S-1", TargetKind::app, "kate", {}, {}}));
}
