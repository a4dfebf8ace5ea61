#pragma once

#include "FocusKit/Records/EnumText.h"

#include <array>
#include <utility>
#include <vector>

namespace focuskit {

/** The activity categories apps and sites are classified into. Rules, rollups and views carry
    categories as text (a rule may even hold a text outside this list); the enumeration names the
    vocabulary the bundled rules use. "other" is the fallback for everything no rule covers. */
enum class Category { dev, design, writing, communication, browsing, media, system, other };

template<>
struct EnumCases<Category>
{
    static constexpr std::array cases{
        std::pair{Category::dev, "dev"},
        std::pair{Category::design, "design"},
        std::pair{Category::writing, "writing"},
        std::pair{Category::communication, "communication"},
        std::pair{Category::browsing, "browsing"},
        std::pair{Category::media, "media"},
        std::pair{Category::system, "system"},
        std::pair{Category::other, "other"},
    };
};

namespace Categories {
/** Every category in declaration order; built once per process. */
const std::vector<Category> &all();
/** True for every category except `system`, whose time is housekeeping rather than activity. */
[[nodiscard]] constexpr bool isUserActivity(Category category) { return category != Category::system; }
} // namespace Categories

} // namespace focuskit
