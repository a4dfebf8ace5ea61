import QtQuick
import QtQuick.Controls
import Quillmark

// A planner button: an optional symbol, the label and an optional count, coloured by its kind
// ("choice", "primary", "secondary", "quiet") and state. The whole rounded rectangle takes clicks.
// Its text is what a screen reader says; a choice sets `Accessibility.selected` where it is used.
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

    // No ids in here: the control builds its content item late, and an id would stop that. The
    // row's own size, not childrenRect, which follows its centred place and loops.
    contentItem: Item {
        implicitWidth: children[0].implicitWidth
        implicitHeight: children[0].implicitHeight

        Row {
            anchors.centerIn: parent
            spacing: 6

            BusyIndicator {
                visible: root.busy
                running: root.busy
                width: 16
                height: 16
                anchors.verticalCenter: parent.verticalCenter
            }
            Loader {
                active: root.symbol !== ""
                visible: active
                anchors.verticalCenter: parent.verticalCenter
                // Not Bound, as Qt 6.4's Loader refuses that: the linter cannot tell root in here.
                sourceComponent: SymbolIcon {
                    width: 12
                    height: 12
                    name: root.symbol // qmllint disable unqualified
                    color: root.labelColor // qmllint disable unqualified
                }
            }
            PlainLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: root.text
                font: root.font
                color: root.labelColor
                Accessible.ignored: true
            }
            PlainLabel {
                visible: root.detail !== ""
                anchors.verticalCenter: parent.verticalCenter
                text: root.detail
                font.family: Theme.metricNumber.family
                font.pixelSize: root.font.pixelSize
                color: Theme.textSecondary
            }
        }
    }
    background: Rectangle {
        radius: Theme.largeControlRadius
        color: PlannerStyle.buttonBackground(root.kind, root.selected, root.enabled, root.hovered, root.pressed)
        border.width: 1
        border.color: PlannerStyle.buttonBorder(root.kind, root.selected, root.enabled, root.hovered, root.pressed)
    }
    FocusRing {
        radius: Theme.largeControlRadius
    }
}
