#include "App/Tracking/IdleMonitor.h"

#include "tests/App/Support/GuiApplicationEnvironment.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <vector>

using namespace quillmark;

namespace {
struct IdleMonitorTest : ::testing::Test
{
    std::optional<double> idleSeconds = 0.0;
    double now = 1000;
    std::vector<IdleMonitor::Event> events;
    IdleMonitor monitor{[this] { return idleSeconds; }, [this] { return now; }};

    void SetUp() override
    {
        monitor.onChange = [this](const IdleMonitor::Event &event) { events.push_back(event); };
    }
};
} // namespace

TEST_F(IdleMonitorTest, ReportsOnlyChangesAcrossTheThreshold)
{
    struct Step
    {
        double now;
        std::optional<double> idleSeconds;
        std::optional<IdleMonitor::Event> expected;
    };
    const Step steps[] = {
        {1000, 119.9, std::nullopt},
        {1005, 120.0, IdleMonitor::Event{true, 885}}, // dated at the last input
        {1010, 125.0, std::nullopt},
        {1015, 500.0, std::nullopt},
        {1020, std::nullopt, std::nullopt}, // unreadable: the state stays
        {1025, 3.5, IdleMonitor::Event{false, 1021.5}},
        {1030, 8.5, std::nullopt},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.now);
        now = step.now;
        idleSeconds = step.idleSeconds;
        events.clear();
        monitor.poll();
        if (step.expected) {
            ASSERT_EQ(events.size(), 1u);
            EXPECT_EQ(events.front(), *step.expected);
        } else {
            EXPECT_TRUE(events.empty());
        }
    }
}

TEST_F(IdleMonitorTest, StateChangesWithoutAHandler)
{
    monitor.onChange = nullptr;
    idleSeconds = 130;
    monitor.poll();
    EXPECT_TRUE(monitor.isIdle());
}

TEST_F(IdleMonitorTest, RecentInputIsInputUnderTheThreshold)
{
    idleSeconds = 119.9;
    EXPECT_TRUE(monitor.hadRecentInput());
    idleSeconds = 120;
    EXPECT_FALSE(monitor.hadRecentInput());
    idleSeconds = std::nullopt;
    EXPECT_TRUE(monitor.hadRecentInput());
}

TEST(IdleMonitorTimerTest, PollsOnItsTimerOnlyWhileStarted)
{
    int reads = 0;
    IdleMonitor monitor([&]() -> std::optional<double> { ++reads; return 0.0; }, [] { return 0.0; }, 120, 0.01);
    EXPECT_EQ(monitor.pollIntervalSeconds(), 0.01);
    monitor.start();
    EXPECT_EQ(reads, 0); // the first poll comes one interval later
    QElapsedTimer elapsed;
    elapsed.start();
    while (reads < 2 && elapsed.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_GE(reads, 2);

    monitor.stop();
    EXPECT_FALSE(monitor.isPolling());
    const int readsAtStop = reads;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(reads, readsAtStop);
}
