import QtQuick
import QtQuick.Controls
import Quillmark

// A disclosure header: a chevron that turns down while expanded, then the label's own items.
// A click anywhere on it, or Space or Return while it has focus, flips `expanded`; what it
// discloses is laid out by its user. `text` is what a screen reader says it is ("Activity log");
// it is not drawn, the label's items are.
AbstractButton {
    id: root

    property bool expanded: false
    property color tint: Theme.textSecondary
    default property alias label: labelRow.data

    focusPolicy: Qt.TabFocus
    padding: 0
    implicitWidth: chevron.width + 8 + labelRow.implicitWidth
    implicitHeight: Math.max(chevron.height, labelRow.implicitHeight)
    background: null
    Accessibility.expanded: root.expanded
    onClicked: root.expanded = !root.expanded

    // the label's alias needs this content made with the control: an immediate assignment is
    // the intent, not the slip the deferral warning assumes
    contentItem: Item { // qmllint disable deferred-property-id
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
    }
    FocusRing {
        anchors.margins: -Theme.focusRingOutset
        radius: 4
    }
}
