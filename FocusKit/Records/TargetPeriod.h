#pragma once

#include "FocusKit/Records/EnumText.h"

namespace focuskit {

/** The period over which a goal's target amount applies.
    Stored as the case name (see EnumText.h). */
enum class TargetPeriod { daily, weekly };

template<>
struct EnumCases<TargetPeriod>
{
    static constexpr std::array cases{
        std::pair{TargetPeriod::daily, "daily"},
        std::pair{TargetPeriod::weekly, "weekly"},
    };
};

} // namespace focuskit
