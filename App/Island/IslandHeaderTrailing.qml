import QtQuick
import QtQuick.Controls
import Quillmark

// Right of the expanded island's header: the session clock (while one runs) and the close button.
Row {
    id: root

    required property IslandViewModel viewModel
    // Where the close button's tooltip stays, clear of the island's edge.
    required property Item toolTipArea

    spacing: 12

    IslandClockSide {
        anchors.verticalCenter: parent.verticalCenter
        viewModel: root.viewModel
        visible: root.viewModel.running
    }

    AbstractButton {
        id: close

        objectName: "closeIsland"
        width: 24
        height: 24
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Close")
        Accessible.description: root.viewModel.controlDescription
        hoverEnabled: true
        focusPolicy: Qt.TabFocus
        padding: 0
        background: null
        onClicked: root.viewModel.toggle()

        contentItem: Item {
            SymbolIcon {
                anchors.centerIn: parent
                width: 11
                height: 11
                name: "xmark"
                color: Theme.textSecondary
            }
        }
        FocusRing {
            radius: Theme.controlRadius
        }
        PlainToolTip {
            visible: close.hovered
            text: qsTr("Close (Esc)")
            area: root.toolTipArea
        }
    }
}
