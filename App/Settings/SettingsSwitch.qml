import QtQuick
import QtQuick.Controls
import Quillmark

// A switch drawn in the settings window's colours, green while on.
Switch {
    id: root

    required property SettingsViewModel look

    padding: 0
    spacing: 0
    implicitWidth: 38
    implicitHeight: 22
    indicator: Rectangle {
        implicitWidth: 38
        implicitHeight: 22
        radius: 11
        color: root.checked ? root.look.accent : root.look.switchOffColor
        opacity: root.enabled ? 1 : 0.45
        FocusRing {
            shown: root.visualFocus
            radius: 11
        }
        Rectangle {
            x: root.checked ? parent.width - width - 3 : 3
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            radius: 8
            color: "white"
        }
    }
    contentItem: Item {}
}
