#pragma once

class QObject;

namespace quillmark {

/**
 * Two states of a button that Qt cannot tell a screen reader; a button that needs one gets an
 * accessible interface of ours instead of Qt's: the same button (role, name, description, states,
 * place, children, Press, Toggle and SetFocus as Qt's actions) with them added.
 *
 * - Unavailable: Qt 6.4 tells every Qt Quick item enabled, a dimmed button too ("Save & finish"
 *   before any app is chosen was heard as available); Qt 6.8 tells a disabled item itself (see
 *   QtAccessibility). On 6.4, a button marked `Accessibility.dimmable: true` is not enabled, not
 *   sensitive (Orca says "grayed") while it is disabled, and the change is told as it happens. On
 *   both, a button with `Accessibility.unavailable` set is heard so while it is true, yet stays
 *   focusable, as it stays enabled for Tab to reach it.
 * - Expanded or collapsed, on both: Qt Quick's items have no such state. A button with
 *   `Accessibility.expanded` set is expandable, and expanded while it says so; Orca says
 *   "collapsed" or "expanded" as it comes to the button, and the new state as it changes (see
 *   tellExpandedChanged).
 *
 * A combo box gets the same interface where it has attributes to tell beside Qt's facts (its
 * choice, on Qt 6.8: see QtAccessibility).
 */
namespace ButtonStates {

/** Installs the interface's factory; call before ControlActions::install, which must see every
    control first. Later calls do nothing. Main thread only. */
void install();

/** From now on `item` is heard through the interface of ours: one Qt made before the state that
    needs ours was set (a binding to `Accessible` makes Qt's at once, as the item is announced) is
    dropped, so that the next query makes ours. Main thread only. */
void adopt(QObject &item);

/** Tells a screen reader that the expanded state of `item` changed, as AT-SPI's state-changed
    event: neither Qt 6.4's bridge nor 6.8's passes such a change on, and a screen reader keeps
    the states it was told before. Does nothing while none is connected. Main thread only. */
void tellExpandedChanged(QObject &item);

} // namespace ButtonStates

} // namespace quillmark
