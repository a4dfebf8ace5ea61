import QtQuick
import QtQuick.Controls
import Quillmark

// A switch drawn in the settings window's colours, green while on.
ToggleSwitch {
    id: root

    required property SettingsViewModel look

    padding: 0
    spacing: 0
    implicitWidth: trackWidth
    implicitHeight: trackHeight
    checkedColor: root.look.accent
    uncheckedColor: root.look.switchOffColor
    contentItem: Item {}
}
