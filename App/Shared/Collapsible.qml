import QtQuick
import Quillmark

// A disclosure header: a chevron that turns down while expanded, then the label's own items.
// Clicking anywhere on it, or Space or Return while it has focus, flips `expanded`; what it
// discloses is laid out by its user.
Item {
    id: root

    property bool expanded: false
    property color tint: Theme.textSecondary
    default property alias label: labelRow.data

    implicitWidth: chevron.width + 8 + labelRow.implicitWidth
    implicitHeight: Math.max(chevron.height, labelRow.implicitHeight)
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.checkable: true
    Accessible.checked: root.expanded
    Accessible.onPressAction: root.expanded = !root.expanded
    Keys.onSpacePressed: root.expanded = !root.expanded
    Keys.onReturnPressed: root.expanded = !root.expanded

    SymbolIcon {
        id: chevron
        anchors.verticalCenter: parent.verticalCenter
        width: 10
        height: 10
        name: "chevron.right"
        color: root.tint
        rotation: root.expanded ? 90 : 0
    }
    Item {
        id: labelRow
        anchors.left: chevron.right
        anchors.leftMargin: 8
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: childrenRect.width
        implicitHeight: childrenRect.height
        height: implicitHeight
    }
    MouseArea {
        anchors.fill: parent
        onClicked: {
            root.forceActiveFocus();
            root.expanded = !root.expanded;
        }
    }
}
