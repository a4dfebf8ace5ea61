#pragma once

#include "FocusKit/Records/EnumText.h"

namespace focuskit {

/** Whether a session was planned by the user or logged from a suggestion of unlogged work.
    Stored as the case name (see EnumText.h). */
enum class SessionSource { manual, suggested };

template<>
struct EnumCases<SessionSource>
{
    static constexpr std::array cases{
        std::pair{SessionSource::manual, "manual"},
        std::pair{SessionSource::suggested, "suggested"},
    };
};

} // namespace focuskit
