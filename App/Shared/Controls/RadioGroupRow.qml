import QtQuick
import QtQuick.Templates as T

// A row of radio buttons that is one Tab stop, as a radio group is in desktop dialogs: Tab reaches
// the checked button (the first while none is checked), and the arrow keys move to the next or
// previous button and choose it, around the row. Each button sets `focusPolicy: row.tabPolicy(this)`
// and chooses itself in onClicked, which the arrows call.
Row {
    id: root

    readonly property list<T.AbstractButton> buttons: Array.from(children).filter(child => child instanceof T.AbstractButton && child.visible)
    // Qt 6.4's lists have no array methods
    readonly property T.AbstractButton stop: Array.from(buttons).find(button => button.checked) ?? buttons[0] ?? null

    function tabPolicy(button: T.AbstractButton): int {
        return button === stop ? Qt.StrongFocus : Qt.ClickFocus
    }
    function move(step: int) {
        const at = Array.from(buttons).findIndex(button => button.activeFocus);
        if (at < 0)
            return;
        const next = buttons[(at + step + buttons.length) % buttons.length];
        next.forceActiveFocus(Qt.TabFocusReason);
        next.clicked();
    }

    Keys.onLeftPressed: move(LayoutMirroring.enabled ? 1 : -1)
    Keys.onRightPressed: move(LayoutMirroring.enabled ? -1 : 1)
    Keys.onUpPressed: move(-1)
    Keys.onDownPressed: move(1)
}
