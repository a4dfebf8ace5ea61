#pragma once

namespace quillmark {

/**
 * Qt 6.4 tells a screen reader that every Qt Quick item is enabled, a dimmed button too ("Save &
 * finish" before any app is chosen was heard as available). A button marked
 * `Accessibility.dimmable: true` gets an accessible interface of ours instead of Qt's: the same
 * leaf button (role, name, description, states, place, Press and Toggle as Qt's actions) that is
 * unavailable (not enabled, not sensitive: Orca says "grayed") while the button is disabled, and
 * tells the change as it happens.
 */
namespace DimmableButton {

/** Installs the interface's factory; call before ControlActions::install, which must see every
    control first. Later calls do nothing. Main thread only. */
void install();

} // namespace DimmableButton

} // namespace quillmark
