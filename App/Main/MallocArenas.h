#pragma once

namespace quillmark {

/**
 * Lets glibc's malloc keep two arenas instead of one per thread that allocates (up to eight per
 * core). Each arena keeps the pages its thread freed, and the thread pool, the QML loader, D-Bus
 * and X threads each held their own: with every window opened and closed, two arenas held about
 * 1.4 MiB less, and 1 to 2 MiB less after 60 cycles. Call before any thread starts.
 */
void limitMallocArenas();

} // namespace quillmark
