#pragma once

namespace quillmark {

/**
 * What a control does when assistive technology calls its accessibility action (voice control,
 * switch access and a screen reader's "activate" call a control's action over the accessibility
 * bus, not the keyboard): exactly what Space does on it, in every Qt Quick window of the process,
 * kept in one place.
 *
 * Qt 6.4's controls offer "Press" (and "Toggle" on check boxes, radio buttons and switches) but
 * answer them with nothing, or by writing `checked` without a click, so nothing that listens to
 * the click hears it. Here every button (AbstractButton and all its kinds: check boxes, radio
 * buttons, switches, tabs, menu entries) and combo box answers "Press", and a checkable one
 * "Toggle" as well, with a Space press and release sent to the control: it goes through the
 * control's own handling (clicked, toggled, a button group's choice, a popup that opens). A scroll
 * bar's "Increase" and "Decrease", which Qt leaves dead too, take the bar's own step. A disabled or
 * hidden control does nothing. Items that are not controls answer their actions in QML
 * (`Accessible.onPressAction`).
 */
namespace ControlActions {

/** Installs the answers for every control from now on; later calls do nothing. Main thread only. */
void install();

} // namespace ControlActions

} // namespace quillmark
