#pragma once

#include <QtGlobal>

namespace quillmark {

/**
 * Counts the times a window of ours asked for the keyboard, so that the island, which hands the
 * keyboard back a moment after it collapses, leaves it to a window of ours that asked since the
 * island took it: on a loaded machine that window may be mapped after the hand-back, which then
 * gave the keyboard to the window the island came from. GUI thread only.
 */
class KeyboardRequests
{
public:
    static void note();
    [[nodiscard]] static quint64 count();
};

} // namespace quillmark
