import QtQuick
import Quillmark

// A plain text button of the dashboard cards ("Manage", "Show all 5 goals"): green, no bezel;
// a click, or Space or Return while it has focus, activates it.
PlainLabel {
    id: root

    property bool bold: false

    signal activated()

    font.family: Theme.caption.family
    font.pixelSize: Theme.caption.pixelSize
    font.weight: root.bold ? Font.DemiBold : Font.Normal
    color: Theme.green
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: root.text
    Accessible.onPressAction: root.activated()
    Keys.onSpacePressed: root.activated()
    Keys.onReturnPressed: root.activated()

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.activated()
    }
    FocusRing {
        anchors.margins: -3
        radius: 4
    }
}
