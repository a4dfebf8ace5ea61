#pragma once

#include <QString>

#include <vector>

class QQuickWindow;

namespace quillmark::screens {

/** One thing a screen reader or keyboard user would meet wrong in a window, with the items it
    concerns. */
struct AccessibilityFault
{
    /** "not heard", "no name", "raw name", "same name", "no state", "not reached",
        "dead action" or "focus not shown". */
    QString rule;
    QString items;

    [[nodiscard]] QString text() const { return rule + QStringLiteral(": ") + items; }
    bool operator==(const AccessibilityFault &) const = default;
};

/**
 * Walks the accessibility tree of a shown, laid-out window as a screen reader reads it (Qt's
 * QAccessible interfaces, turned on if they are not yet) and moves the keyboard focus through it,
 * and reports, among the items on screen:
 * - "not heard": a text that neither is in the tree nor is said by an element of it (a name,
 *   description or value holds it), unless the text is marked `Accessible.ignored`;
 * - "no name": an interactive element (button, check box, radio button, field, ...) or a dialog
 *   without a name;
 * - "raw name": one named by a raw id, a colour ("#4CD676") or a symbol name
 *   ("chart.line.uptrend.xyaxis");
 * - "same name": two interactive elements of the window with the same role and name;
 * - "no state": a checkable button, check box or radio button whose element is not checkable, or
 *   a button's that does not tell whether it is checked;
 * - "not reached": an enabled interactive element that Tab never reaches (a row of a list that
 *   is a Tab stop counts: the arrows move between its rows);
 * - "dead action": an enabled element offering an accessibility action (Press, Toggle, ...) that
 *   does not do what a click does: a control's press or toggle that does not reach it as one press
 *   of Space or the mouse (held back: the audit has no effect), or any other action nothing answers;
 * - "focus not shown": a Tab stop whose pixels are the same with and without the keyboard focus.
 * The window's focus and scroll positions change on the way; the focus is put back at the end.
 */
[[nodiscard]] std::vector<AccessibilityFault> auditAccessibility(QQuickWindow &window);

} // namespace quillmark::screens
