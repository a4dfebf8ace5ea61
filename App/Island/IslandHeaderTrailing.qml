import QtQuick
import QtQuick.Controls
import Quillmark

// Right of the expanded island's header: the session clock (while one runs) and the close button.
Row {
    id: root

    required property IslandViewModel viewModel

    spacing: 12

    IslandClockSide {
        anchors.verticalCenter: parent.verticalCenter
        viewModel: root.viewModel
        visible: root.viewModel.running
    }

    Item {
        id: close

        width: 24
        height: 24
        anchors.verticalCenter: parent.verticalCenter
        Accessible.role: Accessible.Button
        Accessible.name: "Close"
        Accessible.onPressAction: root.viewModel.toggle()

        SymbolIcon {
            anchors.centerIn: parent
            width: 11
            height: 11
            name: "xmark"
            color: Theme.textSecondary
        }
        MouseArea {
            id: closeArea

            anchors.fill: parent
            hoverEnabled: true
            onClicked: root.viewModel.toggle()
            PlainToolTip {
                visible: closeArea.containsMouse
                text: "Close (Esc)"
            }
        }
    }
}
