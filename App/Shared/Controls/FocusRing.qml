import QtQuick
import QtQuick.Templates as T
import Quillmark

// The one look of keyboard focus, for every focusable control of every window: a ring in the
// focus colour between two thin halo lines, so it shows on dark and light windows and on a green
// fill alike. It is drawn inside the control's edge, where no clip or card cuts it. Put it in the
// control itself (not in a positioner or layout) with the control's corner radius:
//     AbstractButton { ... FocusRing { radius: 9 } }
// It shows while the control has focus from the keyboard (a control's `visualFocus`; a plain
// item's `activeFocus`); a row that only takes the focus from its list's arrow keys sets `shown`
// to its `activeFocus`.
Loader {
    id: root

    property real radius: 0
    readonly property Item control: parent
    // only a control tells whether its focus came from the keyboard
    readonly property T.Control focusControl: control as T.Control
    property bool shown: focusControl !== null ? focusControl.visualFocus : control !== null && control.activeFocus

    anchors.fill: parent
    z: 1000
    active: shown
    // the ring reaches nothing outside itself (a loaded component cannot be bound on Qt 6.4):
    // it is handed the radius once loaded, not through a Binding object that every control kept
    onLoaded: item.radius = Qt.binding(() => root.radius)
    sourceComponent: Item {
        id: ring
        property real radius
        Rectangle {
            anchors.fill: parent
            radius: ring.radius
            color: "transparent"
            border.width: Theme.focusHaloWidth
            border.color: Theme.focusHalo
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: Theme.focusHaloWidth
            radius: Math.max(ring.radius - anchors.margins, 0)
            color: "transparent"
            border.width: Theme.focusRingWidth
            border.color: Theme.focusRing
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: Theme.focusHaloWidth + Theme.focusRingWidth
            radius: Math.max(ring.radius - anchors.margins, 0)
            color: "transparent"
            border.width: Theme.focusHaloWidth
            border.color: Theme.focusHalo
        }
    }
}
