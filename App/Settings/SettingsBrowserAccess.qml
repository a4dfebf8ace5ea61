pragma ComponentBehavior: Bound
import QtQuick
import Quillmark

// The installed browsers with their website access, one row each, in the model's order.
Column {
    id: root

    required property SettingsViewModel look
    required property PermissionsModel permissions

    width: parent ? parent.width : implicitWidth
    padding: 14
    spacing: 10

    Text {
        objectName: "noBrowsers"
        visible: root.permissions.browsers.length === 0
        text: qsTr("No browsers found on this computer.")
        font: Theme.calloutStyle
        color: root.look.secondaryTextColor
    }
    Text {
        width: root.width - 28
        text: qsTr("Without this a browser still counts, but as one block rather than per site.")
        font: Theme.captionStyle
        color: root.look.secondaryTextColor
        wrapMode: Text.Wrap
    }
}
