#pragma once

#include "FocusKit/Records/EnumText.h"

namespace focuskit {

/** The unit of a goal's target and of a log entry's amount.
    Stored as the case name (see EnumText.h). */
enum class TargetUnit { seconds, count };

template<>
struct EnumCases<TargetUnit>
{
    static constexpr std::array cases{
        std::pair{TargetUnit::seconds, "seconds"},
        std::pair{TargetUnit::count, "count"},
    };
};

} // namespace focuskit
