import QtQuick
import QtQuick.Controls
import Quillmark

// A text button without a bezel ("Today" and "Try again" on the cargo card, "View all" and
// "Manage all goals" on the compact dashboard): dimmed while pressed, ringed while it has
// keyboard focus. Set its font's size and weight, and its colour.
AbstractButton {
    id: root

    property color color

    focusPolicy: Qt.TabFocus
    implicitWidth: implicitContentWidth
    implicitHeight: implicitContentHeight
    background: null
    contentItem: PlainLabel {
        text: root.text
        textFormat: Text.PlainText
        opacity: root.pressed ? 0.6 : 1
        font.family: root.font.family
        font.pixelSize: root.font.pixelSize
        font.weight: root.font.weight
        color: root.color
        Accessible.ignored: true
    }
    FocusRing {
        anchors.margins: -3
        radius: 4
    }
}
