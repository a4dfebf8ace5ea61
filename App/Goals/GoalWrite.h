#pragma once

#include <functional>

namespace focuskit {
class AppDatabase;
}

namespace quillmark {

class FocusModel;

/**
 * One write of the goals window on FocusModel's database: on success FocusModel reloads and the
 * result is true; on failure the error's text goes into its lastError (and the log), nothing else
 * changes and the result is false. Never throws.
 */
bool writeThenRefresh(FocusModel &focus, const std::function<void(focuskit::AppDatabase &)> &write);

} // namespace quillmark
