#pragma once

namespace quillmark {

/**
 * Lets glibc's malloc keep two arenas instead of one per thread that allocates (up to eight per
 * core). Each arena keeps the pages its thread freed, and the thread pool, the QML loader, D-Bus
 * and X threads each held their own: with every window opened and closed, two arenas held about
 * 1.4 MiB less, and 1 to 2 MiB less after 60 cycles. Call before any thread starts.
 */
void limitMallocArenas();

/**
 * Gives the heap pages that freed memory leaves whole back to the system, for after a window
 * went. Call on the thread that freed the most (the UI thread): glibc's per-thread cache keeps
 * freed small blocks outside the heap's free lists, each pinning the page around it, so that
 * cache is emptied first. The walk of the heap runs on Qt's thread pool; returns at once.
 */
void releaseFreedHeap();

} // namespace quillmark
