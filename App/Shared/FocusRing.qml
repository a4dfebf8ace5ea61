import QtQuick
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
    property bool shown: control !== null
                                  && (control.visualFocus !== undefined ? control.visualFocus : control.activeFocus)

    anchors.fill: parent
    z: 1000
    active: shown
    sourceComponent: Item {
        Rectangle {
            anchors.fill: parent
            radius: root.radius
            color: "transparent"
            border.width: Theme.focusHaloWidth
            border.color: Theme.focusHalo
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: Theme.focusHaloWidth
            radius: Math.max(root.radius - anchors.margins, 0)
            color: "transparent"
            border.width: Theme.focusRingWidth
            border.color: Theme.focusRing
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: Theme.focusHaloWidth + Theme.focusRingWidth
            radius: Math.max(root.radius - anchors.margins, 0)
            color: "transparent"
            border.width: Theme.focusHaloWidth
            border.color: Theme.focusHalo
        }
    }
}
