#include "App/Platform/IdleNotices.h"

#include <gtest/gtest.h>

using namespace quillmark;
using namespace std::chrono_literals;

namespace {

TEST(IdleNoticesTest, IdleDatesBackToTheLastInputAndAReturnToItsInput)
{
    const IdleNotices::Clock::time_point start{};
    IdleNotices notices(120, start);
    struct Case { const char *what; std::optional<bool> notice; std::chrono::milliseconds at; double expected; };
    for (const Case &c : {
             Case{"since the start, under the timeout", std::nullopt, 30s, 30},
             // no idle notice by the timeout: there was input since, at most a timeout ago
             Case{"past the timeout without a notice", std::nullopt, 130s, 0},
             Case{"the notice: the timeout reached", true, 200s, 120},
             Case{"idle goes on", std::nullopt, 210'500ms, 130.5},
             Case{"input again", false, 300s, 0},
             Case{"since that input", std::nullopt, 302s, 2},
         }) {
        SCOPED_TRACE(c.what);
        if (c.notice)
            notices.take(*c.notice, start + c.at);
        EXPECT_EQ(notices.isIdle(), c.notice.value_or(notices.isIdle()));
        EXPECT_DOUBLE_EQ(notices.idleSeconds(start + c.at), c.expected);
    }
}

} // namespace
