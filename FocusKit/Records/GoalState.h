#pragma once

#include "FocusKit/Records/EnumText.h"

namespace focuskit {

/** Whether a goal is in use, set aside or archived; only active goals are listed.
    Stored as the case name (see EnumText.h). */
enum class GoalState { active, setAside, archived };

template<>
struct EnumCases<GoalState>
{
    static constexpr std::array cases{
        std::pair{GoalState::active, "active"},
        std::pair{GoalState::setAside, "setAside"},
        std::pair{GoalState::archived, "archived"},
    };
};

} // namespace focuskit
