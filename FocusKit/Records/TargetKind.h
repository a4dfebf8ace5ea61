#pragma once

#include "FocusKit/Records/EnumText.h"

namespace focuskit {

/** Whether a rule names an application (by desktop-file ID) or a website (by host).
    Stored as the case name (see EnumText.h). */
enum class TargetKind { app, site };

template<>
struct EnumCases<TargetKind>
{
    static constexpr std::array cases{
        std::pair{TargetKind::app, "app"},
        std::pair{TargetKind::site, "site"},
    };
};

} // namespace focuskit
