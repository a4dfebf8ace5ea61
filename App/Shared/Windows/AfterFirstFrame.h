#pragma once

#include <functional>

class QObject;
class QWindow;

namespace quillmark {

/** Runs `action` once `window` has shown its first frame: at once when the window is already
    exposed or is no Qt Quick window; else in the event loop's turn after its next frame. A window
    that goes before it drew runs `action` then, so the action is never lost. Nothing runs once
    `context` has gone. */
void runAfterFirstFrame(QWindow *window, QObject *context, std::function<void()> action);

} // namespace quillmark
