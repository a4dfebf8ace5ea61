#pragma once

#include "FocusKit/Records/EnumText.h"

namespace focuskit {

/** How a session ended.
    Stored as the case name (see EnumText.h). */
enum class SessionEndReason { completed, endedEarly, abandoned };

template<>
struct EnumCases<SessionEndReason>
{
    static constexpr std::array cases{
        std::pair{SessionEndReason::completed, "completed"},
        std::pair{SessionEndReason::endedEarly, "endedEarly"},
        std::pair{SessionEndReason::abandoned, "abandoned"},
    };
};

} // namespace focuskit
