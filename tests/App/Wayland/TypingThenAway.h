#pragma once

#include "tests/App/Support/RecordedIntervals.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace quillmark::testsupport {

/**
 * A user who types into apps in turn and then steps away, with input from the compositor's own
 * virtual devices, and what the driver must record of it: typed time is never idle, idleness
 * starts at the last key (within a second) and is written within a few seconds of the threshold,
 * and a key ends it at once. Each step asserts (wrap the calls in ASSERT_NO_FATAL_FAILURE).
 */
class TypingThenAway
{
public:
    /** An app to type into: how it comes to the front, and how it is recorded. */
    struct App {
        std::function<bool()> bringToFront;
        std::string recorded;
    };

    /** Names a test of a threshold in ctest: "DefaultThreshold" for the application's own, else
        "ShortThreshold". */
    static std::string thresholdName(const ::testing::TestParamInfo<double> &info);

    TypingThenAway(const RecordedIntervals &recorded, std::function<bool()> pressKey, double thresholdSeconds);

    /** Brings each app to the front and types into it for typingSeconds, a key every half second. */
    void typeInto(const std::vector<App> &apps, double typingSeconds);
    /** Waits for idleness, checks where it starts and when it came; then a key, and checks that
        it ends idleness in the app last typed into. */
    void stepAwayAndComeBack();

private:
    bool key();

    const RecordedIntervals &m_recorded;
    std::function<bool()> m_pressKey;
    double m_thresholdSeconds;
    std::string m_lastApp;
    double m_firstKeyAt = 0;
    double m_lastKeyAt = 0;
};

} // namespace quillmark::testsupport
