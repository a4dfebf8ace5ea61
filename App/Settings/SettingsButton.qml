import QtQuick
import QtQuick.Controls
import Quillmark

// A push button in the settings window's colours; `destructive` writes its title in red.
Button {
    id: root

    required property SettingsViewModel look
    property bool destructive: false

    leftPadding: 12
    rightPadding: 12
    topPadding: 5
    bottomPadding: 5
    font: Theme.body
    contentItem: PlainLabel {
        text: root.text
        font: root.font
        color: root.destructive ? root.look.errorColor : root.look.textColor
        opacity: root.enabled ? 1 : 0.4
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        implicitWidth: 72
        implicitHeight: 26
        radius: Theme.controlRadius
        color: root.down ? root.look.controlBorderColor : root.look.controlColor
        border.width: 1
        border.color: root.look.controlBorderColor
    }
    FocusRing {
        radius: Theme.controlRadius
    }
}
