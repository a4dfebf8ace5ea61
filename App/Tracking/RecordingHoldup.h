#pragma once

namespace quillmark {

/** Why what tracking records waits in memory instead of in the data file: nothing waits, another
    program holds the file, or the disk is full. Both pass, on their own or by the user's hand. */
enum class RecordingHoldup { none, fileHeld, diskFull };

} // namespace quillmark
