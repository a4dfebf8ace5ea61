import QtQuick
import QtQuick.Controls
import Quillmark

// The window's default action (Create, Save, Add, Done): a flat fill of the focus green with dark
// ink, as the planner's and the onboarding's main buttons, dimmed while disabled. `large` is the
// size of a window's one main button (the report's Done).
DialogButton {
    id: root

    property bool large: false

    opacity: enabled ? 1 : 0.45
    font: large ? Theme.semibold(Theme.callout) : Theme.semibold(Theme.body)
    leftPadding: large ? 20 : 14
    rightPadding: large ? 20 : 14
    topPadding: large ? 9 : 5
    bottomPadding: large ? 9 : 5
    contentItem: PlainLabel {
        text: root.text
        font: root.font
        color: Theme.onAccent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        // the button is heard by its text already
        Accessible.ignored: true
    }
    background: RoundedBox {
        implicitHeight: root.large ? 34 : 26
        radius: root.large ? Theme.largeControlRadius : Theme.controlRadius
        color: Theme.focused
        opacity: root.down ? 0.8 : 1
    }
}
