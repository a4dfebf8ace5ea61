#pragma once

#include "FocusKit/Records/EnumText.h"

namespace focuskit {

/** What the machine was doing during an activity interval.
    Stored as the case name (see EnumText.h). */
enum class ActivityState { active, idle, locked, asleep };

template<>
struct EnumCases<ActivityState>
{
    static constexpr std::array cases{
        std::pair{ActivityState::active, "active"},
        std::pair{ActivityState::idle, "idle"},
        std::pair{ActivityState::locked, "locked"},
        std::pair{ActivityState::asleep, "asleep"},
    };
};

} // namespace focuskit
