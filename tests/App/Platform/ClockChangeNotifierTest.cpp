#include "App/Platform/Session/ClockChangeNotifier.h"

#include "tests/App/Support/TestApplication.h"

#include <gtest/gtest.h>

using namespace quillmark;

// Setting the clock needs CAP_SYS_TIME and would move every other process's clock, so the
// notification itself is not triggered here; what can fail on a given kernel is the arming (an
// expiry the kernel refuses, a flag it does not know), which leaves only the fallback.
TEST(ClockChangeNotifierTest, ArmsOnThisKernel)
{
    testsupport::testApplication();
    const ClockChangeNotifier notifier;
    EXPECT_TRUE(notifier.isActive());
}
