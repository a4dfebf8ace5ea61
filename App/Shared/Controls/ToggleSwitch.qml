import QtQuick
import QtQuick.Controls
import Quillmark

// A switch whose state shows at a glance on a light or a dark window: on, a filled track with the
// knob at its right end; off, a grey track with the knob at its left. A label, when it has text,
// stands right of the track as the style lays it out.
Switch {
    id: root

    // by default, clear on the window's own colours, light or dark, and under a white knob
    property color checkedColor: Theme.greenDeep
    property color uncheckedColor: Theme.switchOffColor(palette.window)
    property color knobColor: "white"
    property real trackWidth: 38
    property real trackHeight: 22
    readonly property real knobSize: 16

    // no ids inside: the style defers the indicator, which an id would make immediate
    indicator: Rectangle {
        x: root.text ? root.leftPadding : root.leftPadding + (root.availableWidth - width) / 2
        y: root.topPadding + (root.availableHeight - height) / 2
        implicitWidth: root.trackWidth
        implicitHeight: root.trackHeight
        radius: root.trackHeight / 2
        color: root.checked ? root.checkedColor : root.uncheckedColor
        opacity: root.enabled ? 1 : 0.45
        FocusRing {
            shown: root.visualFocus
            radius: root.trackHeight / 2
        }
        Rectangle {
            objectName: "knob"
            readonly property real inset: (root.trackHeight - root.knobSize) / 2
            x: root.checked ? parent.width - width - inset : inset
            anchors.verticalCenter: parent.verticalCenter
            width: root.knobSize
            height: root.knobSize
            radius: root.knobSize / 2
            color: root.knobColor
        }
    }
}
