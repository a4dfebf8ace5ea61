import QtQuick
import QtQuick.Controls
import Quillmark

// A planner button: an optional symbol, the label and an optional count, coloured by its kind
// ("choice", "primary", "secondary", "quiet") and state. The whole rounded rectangle takes clicks.
// Its text is what a screen reader says. One of many choices is a PlannerChoice instead.
AbstractButton {
    id: root

    property string kind: "primary"
    property bool selected: false
    property string symbol: ""
    property string detail: ""
    property bool busy: false

    readonly property color labelColor: PlannerStyle.buttonLabel(kind, selected, enabled, hovered, pressed)

    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    leftPadding: 12
    rightPadding: 12
    topPadding: 8
    bottomPadding: 8
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(34, implicitContentHeight + topPadding + bottomPadding)
    opacity: PlannerStyle.buttonOpacity(enabled)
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
    }
    FocusRing {
        radius: Theme.largeControlRadius
    }
}
