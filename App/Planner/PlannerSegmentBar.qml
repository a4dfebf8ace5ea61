import QtQuick
import QtQuick.Layouts
import Quillmark

// Choices side by side on one rounded track: the picker's tabs, the duration presets. The choices
// are its children and lay themselves out in its row.
Rectangle {
    id: root

    default property alias choices: row.data

    implicitHeight: row.implicitHeight + 2 * row.anchors.margins
    radius: 14
    color: Theme.background

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.margins: 4
        spacing: 4
    }
}
