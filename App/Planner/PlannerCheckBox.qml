import QtQuick
import QtQuick.Controls
import Quillmark

// A small checkbox with its caption, drawn for the dark island; a CheckBox, so a screen reader
// hears a check box and its state.
CheckBox {
    id: root

    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    padding: 0
    spacing: 6
    font: Theme.caption
    implicitWidth: implicitContentWidth
    implicitHeight: Math.max(16, implicitContentHeight)

    indicator: null
    contentItem: Row {
        spacing: root.spacing

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 14
            radius: 4
            color: root.checked ? Theme.green : (root.hovered ? Theme.surface : Theme.background)
            border.width: 1
            border.color: root.checked ? Theme.green : Theme.stroke

            SymbolIcon {
                anchors.centerIn: parent
                visible: root.checked
                width: 10
                height: 10
                name: "checkmark"
                color: Theme.onAccent
            }
        }
        PlainLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            font: root.font
            color: Theme.textSecondary
            Accessible.ignored: true
        }
    }
    background: Item {}
    FocusRing {
        anchors.margins: -2
        radius: 5
    }
}
