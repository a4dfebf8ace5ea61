#pragma once

#include "App/Shared/Text/StorageFailure.h"

#include <functional>

namespace focuskit {
class AppDatabase;
}

namespace quillmark {

class FocusModel;

/**
 * One write of the goals window on FocusModel's database, reported as `action` through FocusModel
 * (writeFinished): on success FocusModel reloads and the result is true; on failure its sentence
 * goes into FocusModel's lastError, the technical text to the log, nothing else changes and the
 * result is false. Never throws.
 */
bool writeThenRefresh(FocusModel &focus, StorageAction action, const std::function<void(focuskit::AppDatabase &)> &write);

} // namespace quillmark
