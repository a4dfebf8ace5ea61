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
    // idle: polled every interval, for the return of input
    IdleMonitor monitor([&]() -> std::optional<double> { ++reads; return 130.0; }, [] { return 0.0; }, 120, 0.01);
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

TEST_F(IdleMonitorTest, WhileActiveTheNextPollComesWhenTheThresholdWouldBeReached)
{
    struct Case { std::optional<double> idleSeconds; double expectedNextSeconds; };
    monitor.start();
    for (const Case &c : {Case{0.0, 120}, Case{30.0, 90}, Case{117.0, 5}, // never sooner than the interval
                          Case{120.0, 5}, Case{600.0, 5}, // idle: input may come back at any moment
                          Case{std::nullopt, 5}}) {
        SCOPED_TRACE(c.idleSeconds.value_or(-1));
        idleSeconds = c.idleSeconds;
        monitor.poll();
        EXPECT_EQ(monitor.nextPollSeconds(), c.expectedNextSeconds);
    }
    monitor.start();
    EXPECT_EQ(monitor.nextPollSeconds(), 5); // a start polls one interval later
}
