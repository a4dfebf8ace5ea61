import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// The indeterminate indicator shown before a dashboard's first snapshot, as wide as its column.
// Its indicator and text are made only while it shows: a dashboard that opens on its cards
// never makes them.
Item {
    id: root

    required property string text

    Layout.fillWidth: true
    implicitHeight: 200

    // qmllint disable unqualified
    Loader {
        anchors.centerIn: parent
        active: root.visible
        sourceComponent: Column {
            spacing: 10
            BusyIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                running: true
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
    // qmllint enable unqualified
}
