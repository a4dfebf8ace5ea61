import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// The indeterminate indicator shown before a dashboard's first snapshot, as wide as its column.
Item {
    id: root

    required property string text

    Layout.fillWidth: true
    implicitHeight: 200

    Column {
        anchors.centerIn: parent
        spacing: 10
        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            running: root.visible
            implicitWidth: 28
            implicitHeight: 28
        }
        PlainLabel {
            objectName: "loadingText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.text
            font: Theme.caption
            color: Theme.textSecondary
        }
    }
}
