#pragma once

#include "FocusKit/Records/EnumText.h"

namespace focuskit {

/** The kind of a timeline segment.
    Stored as the case name (see EnumText.h). */
enum class RunKind { focused, drift, idle };

template<>
struct EnumCases<RunKind>
{
    static constexpr std::array cases{
        std::pair{RunKind::focused, "focused"},
        std::pair{RunKind::drift, "drift"},
        std::pair{RunKind::idle, "idle"},
    };
};

} // namespace focuskit
