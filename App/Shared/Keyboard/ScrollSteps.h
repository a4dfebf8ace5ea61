#pragma once

#include <optional>

namespace quillmark {

/** Where a scrolling view moves for a scrolling key. Every result stays between the content's two
    ends (0 and contentHeight − viewHeight, or 0 when it all fits). */
namespace ScrollSteps {

/** The keys a scrolling view answers to when the focused control leaves them unused. */
enum class Key { lineUp, lineDown, pageUp, pageDown, home, end };

/** The `contentY` after `key`: a line is 40 px; a page is the view's height less a line, so one line
    of the last page stays in sight. */
[[nodiscard]] double contentYAfter(Key key, double contentY, double viewHeight, double contentHeight);

/** The scrolling key of a Qt key code pressed without modifiers (keypad allowed); none for the rest. */
[[nodiscard]] std::optional<Key> keyOf(int qtKey, int modifiers);

} // namespace ScrollSteps
} // namespace quillmark
