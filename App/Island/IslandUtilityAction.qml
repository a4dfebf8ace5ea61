import QtQuick
import QtQuick.Controls
import Quillmark

// A small text button of the utility bar: symbol and title, highlighted on hover.
Item {
    id: root

    required property string title
    required property string symbol
    required property string help
    required property bool reduceMotion

    signal triggered

    readonly property bool hovering: area.containsMouse && root.enabled
    readonly property color tint: hovering ? Theme.textPrimary : Theme.textSecondary

    implicitWidth: content.implicitWidth + 12
    implicitHeight: content.implicitHeight + 8
    opacity: enabled ? 1 : 0.55
    Accessible.role: Accessible.Button
    Accessible.name: root.title
    Accessible.onPressAction: if (root.enabled) root.triggered()

    Rectangle {
        anchors.fill: parent
        radius: 5
        color: Theme.stroke
        opacity: root.hovering ? 1 : 0
        Behavior on opacity {
            enabled: !root.reduceMotion
            NumberAnimation { duration: 120; easing.type: Easing.OutQuad }
        }
    }
    Row {
        id: content

        anchors.centerIn: parent
        spacing: 4

        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            width: 10
            height: 10
            name: root.symbol
            color: root.tint
        }
        PlainLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            color: root.tint
            font: Theme.caption
        }
    }
    MouseArea {
        id: area

        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.triggered()
        PlainToolTip {
            visible: area.containsMouse
            text: root.help
        }
    }
}
