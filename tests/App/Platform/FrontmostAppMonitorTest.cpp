#include "App/Platform/FrontmostAppMonitor.h"

#include "tests/App/Support/TestApplication.h"
#include "tests/App/Support/Waits.h"

#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

using namespace quillmark;

namespace {

constexpr int settleMs = 20;

// A monitor the test drives through the steps every real monitor reports with.
class SteppedMonitor : public FrontmostAppMonitor
{
public:
    SteppedMonitor() { setNoneSettleMs(settleMs); }

    using FrontmostAppMonitor::awaitNone;
    using FrontmostAppMonitor::holdFront;
    using FrontmostAppMonitor::setAvailable;
    using FrontmostAppMonitor::setFront;

    bool keepsFront = false;

protected:
    bool keepsFrontWithoutWindow() const override { return keepsFront; }
};

AppIdentity app(const char *bundleId, qint64 pid)
{
    return {QString::fromUtf8(bundleId), QString::fromUtf8(bundleId), pid};
}

// Runs the event loop past the settle time: a later timer has fired, so the settle timer would have.
void passSettleTime()
{
    bool passed = false;
    QTimer::singleShot(settleMs * 3, [&passed] { passed = true; });
    ASSERT_TRUE(testsupport::waitFor([&passed] { return passed; }));
}

struct FrontmostAppMonitorTest : ::testing::Test
{
    FrontmostAppMonitorTest() { testsupport::testApplication(); }

    SteppedMonitor monitor;
    QSignalSpy changes{&monitor, &FrontmostAppMonitor::frontmostAppChanged};
};

TEST_F(FrontmostAppMonitorTest, SignalsOnlyAnotherApplication)
{
    monitor.setFront(app("firefox-esr", 10));
    monitor.setFront(app("firefox-esr", 11)); // another process of the same app
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(monitor.current()->pid, 11);

    monitor.setFront(app("org.gnome.Nautilus", 12));
    monitor.setFront(std::nullopt);
    monitor.setFront(std::nullopt);
    ASSERT_EQ(changes.count(), 3);
    EXPECT_FALSE(changes.at(2).at(0).value<std::optional<AppIdentity>>());
    EXPECT_FALSE(monitor.current());
}

TEST_F(FrontmostAppMonitorTest, NoWindowCountsOnlyOnceItHasLasted)
{
    struct Case {
        const char *what;
        void (*meanwhile)(SteppedMonitor &);
        bool cleared;
    };
    for (const Case &c : {
             Case{"nothing comes", [](SteppedMonitor &) {}, true},
             Case{"a window of the same app comes", [](SteppedMonitor &m) { m.setFront(app("kitty", 20)); }, false},
             Case{"one of our own windows comes", [](SteppedMonitor &m) { m.holdFront(); }, false},
             Case{"the keyboard stays in one of ours", [](SteppedMonitor &m) { m.keepsFront = true; }, false},
         }) {
        SCOPED_TRACE(c.what);
        monitor.keepsFront = false;
        monitor.setFront(app("kitty", 20));
        changes.clear();

        monitor.awaitNone();
        c.meanwhile(monitor);
        EXPECT_TRUE(monitor.current()); // not before the settle time in any case
        passSettleTime();
        EXPECT_EQ(!monitor.current(), c.cleared);
        EXPECT_EQ(changes.count(), c.cleared ? 1 : 0);
    }
}

TEST_F(FrontmostAppMonitorTest, SignalsAvailabilityOnlyWhenItTurns)
{
    QSignalSpy turns(&monitor, &FrontmostAppMonitor::availabilityChanged);
    EXPECT_FALSE(monitor.isAvailable());
    for (const bool available : {true, true, false, false, true})
        monitor.setAvailable(available);
    ASSERT_EQ(turns.count(), 3);
    EXPECT_EQ(turns.at(1).at(0).toBool(), false);
    EXPECT_TRUE(monitor.isAvailable());
}

} // namespace
