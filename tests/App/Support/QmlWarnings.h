#pragma once

#include <QStringList>

namespace quillmark::testsupport {

/**
 * Keeps the QML warnings logged from now on, by any engine of the process, while every message
 * still goes on to the handler before: binding and script errors, and the warnings an item
 * gives about itself ("QML ColumnLayout: Polish loop detected"). A clean run logs none.
 * Installed once for the process; a CapturedLog takes every message while it exists.
 */
void recordQmlWarnings();

/** The QML warnings recorded since the last call, and forgets them. */
[[nodiscard]] QStringList takeQmlWarnings();

} // namespace quillmark::testsupport
