#include "tests/App/Wayland/TypingThenAway.h"

#include "App/Tracking/IdleMonitor.h"
#include "tests/App/Support/Waits.h"

#include <QDateTime>
#include <QTest>

namespace quillmark::testsupport {

namespace {

// How far a recorded instant may be from the key the test sent: the key's way through the
// compositor, and a busy machine.
constexpr double toleranceSeconds = 1;
// How long after the threshold the idle row may come, and a key's end of it: a few seconds.
constexpr double writeDelaySeconds = 5;

double wallClock()
{
    return QDateTime::currentMSecsSinceEpoch() / 1000.0;
}

} // namespace

std::string TypingThenAway::thresholdName(const ::testing::TestParamInfo<double> &info)
{
    return info.param == IdleMonitor::defaultThresholdSeconds ? "DefaultThreshold" : "ShortThreshold";
}

TypingThenAway::TypingThenAway(const RecordedIntervals &recorded, std::function<bool()> pressKey,
                               double thresholdSeconds)
    : m_recorded(recorded)
    , m_pressKey(std::move(pressKey))
    , m_thresholdSeconds(thresholdSeconds)
{
}

bool TypingThenAway::key()
{
    if (!m_pressKey())
        return false;
    // The key was handled when the call returned: it is dated then.
    m_lastKeyAt = wallClock();
    if (m_firstKeyAt == 0)
        m_firstKeyAt = m_lastKeyAt;
    return true;
}

void TypingThenAway::typeInto(const std::vector<App> &apps, double typingSeconds)
{
    for (const App &app : apps) {
        ASSERT_TRUE(app.bringToFront()) << app.recorded;
        ASSERT_TRUE(key());
        // A key may come after the driver saw the user idle: the app is in front again then.
        ASSERT_TRUE(m_recorded.waitForOpen(app.recorded, generousWaitMs))
            << app.recorded << ": " << ::testing::PrintToString(m_recorded.described());
        const double until = m_lastKeyAt + typingSeconds;
        while (m_lastKeyAt < until) {
            QTest::qWait(500); // the user's pace, not a wait for the program
            ASSERT_TRUE(key());
        }
        m_lastApp = app.recorded;
    }
}

void TypingThenAway::stepAwayAndComeBack()
{
    ASSERT_FALSE(m_lastApp.empty()) << "nothing was typed";
    ASSERT_TRUE(m_recorded.waitForOpen("idle", int((m_thresholdSeconds + writeDelaySeconds) * 1000) + generousWaitMs))
        << ::testing::PrintToString(m_recorded.described());
    const double idleSeenAt = wallClock();
    const auto all = m_recorded.all();
    ASSERT_GE(all.size(), 2u);
    const focuskit::ActivityInterval &idle = all.back();
    const focuskit::ActivityInterval &typed = all[all.size() - 2];
    EXPECT_NEAR(idle.startedAt, m_lastKeyAt, toleranceSeconds) << "idleness starts at the last key";
    EXPECT_EQ(RecordedIntervals::describe(typed), m_lastApp);
    EXPECT_EQ(typed.endedAt, idle.startedAt);
    EXPECT_GE(idleSeenAt, m_lastKeyAt + m_thresholdSeconds - toleranceSeconds) << "idle before the threshold";
    EXPECT_LE(idleSeenAt, m_lastKeyAt + m_thresholdSeconds + writeDelaySeconds) << "idle written late";
    // Typed time is never idle: no idle interval overlaps the typing, however long it went on.
    for (const focuskit::ActivityInterval &i : all) {
        if (i.state != focuskit::ActivityState::idle)
            continue;
        const double end = i.endedAt.value_or(idleSeenAt);
        EXPECT_TRUE(end <= m_firstKeyAt + toleranceSeconds || i.startedAt >= m_lastKeyAt - toleranceSeconds)
            << "idle from " << i.startedAt << " to " << end << " while typing from " << m_firstKeyAt << " to "
            << m_lastKeyAt;
    }

    ASSERT_TRUE(key());
    const double keyAt = m_lastKeyAt;
    ASSERT_TRUE(m_recorded.waitForOpen(m_lastApp, generousWaitMs)) << ::testing::PrintToString(m_recorded.described());
    EXPECT_LE(wallClock(), keyAt + writeDelaySeconds) << "a key ends idleness at once";
    const auto after = m_recorded.all();
    ASSERT_GE(after.size(), 2u);
    EXPECT_NEAR(after.back().startedAt, keyAt, toleranceSeconds) << "active again from the key on";
    EXPECT_EQ(after[after.size() - 2].state, focuskit::ActivityState::idle);
}

} // namespace quillmark::testsupport
