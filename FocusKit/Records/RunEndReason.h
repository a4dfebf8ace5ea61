#pragma once

#include "FocusKit/Records/EnumText.h"

namespace focuskit {

/** What ended a timeline segment. The calculation never produces `pause`, but it is a valid stored text.
    Stored as the case name (see EnumText.h). */
enum class RunEndReason { drift, idle, sessionEnd, pause };

template<>
struct EnumCases<RunEndReason>
{
    static constexpr std::array cases{
        std::pair{RunEndReason::drift, "drift"},
        std::pair{RunEndReason::idle, "idle"},
        std::pair{RunEndReason::sessionEnd, "sessionEnd"},
        std::pair{RunEndReason::pause, "pause"},
    };
};

} // namespace focuskit
