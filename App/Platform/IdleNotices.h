#pragma once

#include <chrono>

namespace quillmark {

/**
 * What an idle source knows when the desktop only says "no input for the timeout" and "input
 * again" (ext-idle-notify-v1, KDE's idle protocol, Mutter's idle watches). Idle, the seconds are
 * exact: the timeout plus the time since the notice, so idleness dates back to the last input.
 * Active, they are the time since the user came back (or since the start) while that is under the
 * timeout, else 0: under the timeout either way, and a return is dated at the input that ended the
 * idle time. The source tells its poller of each notice at once, so the poller never waits on
 * these guesses to find idleness.
 */
class IdleNotices
{
public:
    using Clock = std::chrono::steady_clock;

    explicit IdleNotices(double timeoutSeconds, Clock::time_point start = Clock::now());

    /** The desktop said idle (at the timeout after the last input) or active (at an input). */
    void take(bool idle, Clock::time_point at = Clock::now());

    [[nodiscard]] bool isIdle() const { return m_isIdle; }
    [[nodiscard]] double timeoutSeconds() const { return m_timeoutSeconds; }
    [[nodiscard]] double idleSeconds(Clock::time_point now = Clock::now()) const;

private:
    double m_timeoutSeconds;
    bool m_isIdle = false;
    Clock::time_point m_changedAt;
};

} // namespace quillmark
