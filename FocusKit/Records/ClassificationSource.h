#pragma once

#include "FocusKit/Records/EnumText.h"

namespace focuskit {

/** Where a classification rule came from: the bundled rules or the user.
    Stored as the case name (see EnumText.h). */
enum class ClassificationSource { bundled, user };

template<>
struct EnumCases<ClassificationSource>
{
    static constexpr std::array cases{
        std::pair{ClassificationSource::bundled, "bundled"},
        std::pair{ClassificationSource::user, "user"},
    };
};

} // namespace focuskit
