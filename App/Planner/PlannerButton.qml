import QtQuick
import QtQuick.Controls
import Quillmark

// A planner button: an optional symbol, the label and an optional count, coloured by its kind
// ("choice", "primary", "secondary", "quiet") and state. The whole rounded rectangle takes clicks.
// Its text is what a screen reader says. One of many choices is a PlannerChoice instead. A button
// that cannot act yet must stay a Tab stop sets `available` to false instead of disabling itself:
// it is drawn disabled, and its user tells a screen reader (Accessibility.unavailable) and ignores
// its presses.
AbstractButton {
    id: root

    property string kind: "primary"
    property bool selected: false
    property string symbol: ""
    property string detail: ""
    property bool busy: false
    property bool available: true

    readonly property bool usable: enabled && available
    readonly property color labelColor: PlannerStyle.buttonLabel(kind, selected, usable, hovered, pressed)

    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    leftPadding: 12
    rightPadding: 12
    topPadding: 8
    bottomPadding: 8
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(34, implicitContentHeight + topPadding + bottomPadding)
    opacity: PlannerStyle.buttonOpacity(usable)
    font: PlannerStyle.strongCallout

    contentItem: PlannerButtonLabel {
        text: root.text
        font: root.font
        color: root.labelColor
        symbol: root.symbol
        detail: root.detail
        busy: root.busy
    }
    background: PlannerButtonBackground {
        button: root
        kind: root.kind
        selected: root.selected
        usable: root.usable
    }
    FocusRing {
        radius: Theme.largeControlRadius
    }
}
