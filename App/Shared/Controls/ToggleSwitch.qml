import QtQuick
import QtQuick.Controls
import Quillmark

// A switch whose state shows at a glance on a light or a dark window: on, a filled track with the
// knob at its right end; off, a grey track with the knob at its left. A label, when it has text,
// stands right of the track as the style lays it out.
Switch {
    id: root

    // by default, clear on the window's own colours, light or dark, and under a white knob
    property color onColor: Theme.greenDeep
    property color offColor: Theme.switchOffColor(palette.window)
    property color knobColor: "white"
    property real trackWidth: 38
    property real trackHeight: 22

    indicator: Rectangle {
        id: track

        readonly property real inset: (height - knob.height) / 2

        x: root.text ? root.leftPadding : root.leftPadding + (root.availableWidth - width) / 2
        y: root.topPadding + (root.availableHeight - height) / 2
        implicitWidth: root.trackWidth
        implicitHeight: root.trackHeight
        radius: height / 2
        color: root.checked ? root.onColor : root.offColor
        opacity: root.enabled ? 1 : 0.45
        FocusRing {
            shown: root.visualFocus
            radius: track.radius
        }
        Rectangle {
            id: knob
            objectName: "knob"
            x: root.checked ? track.width - width - track.inset : track.inset
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            radius: 8
            color: root.knobColor
        }
    }
}
