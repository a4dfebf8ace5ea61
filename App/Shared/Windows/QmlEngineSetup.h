#pragma once

class QQmlEngine;

namespace quillmark {

/**
 * Prepares a QML engine as every view needs it; the application, its tests and the screenshot
 * program all call this on each engine they make. `import Quillmark` finds the module (Qt 6.4 does
 * not search its resource prefix on its own), and the engine's network access refuses every request:
 * no markup, image source or binding can make a view contact an address. Website icons come
 * through WebsiteIconLoader instead. Local files are not the network's: that views never open one
 * because of a name is held by the plain text they show (scripts/check-plain-text). The
 * application's keyboard habits (KeyboardHabits), the catch-up for a screen reader that connects
 * late (Accessibility::watchScreenReaders) and the controls' accessibility actions (ControlActions)
 * are installed with the first engine.
 */
void prepareQmlEngine(QQmlEngine &engine);

/** How many network requests the prepared engines refused since the process started, from any of
    their threads. */
[[nodiscard]] int refusedQmlNetworkRequests();

} // namespace quillmark
