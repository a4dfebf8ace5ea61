import QtQuick
import QtQuick.Controls
import Quillmark

// A text button without a bezel ("Today" and "Try again" on the cargo card, "View all" and
// "Manage all goals" on the compact dashboard): dimmed while pressed, underlined while it has
// keyboard focus. Set its font's size and weight, and its colour.
AbstractButton {
    id: root

    property color color

    focusPolicy: Qt.TabFocus
    implicitWidth: implicitContentWidth
    implicitHeight: implicitContentHeight
    background: null
    Accessible.name: text
    contentItem: PlainLabel {
        text: root.text
        textFormat: Text.PlainText
        opacity: root.pressed ? 0.6 : 1
        font.family: root.font.family
        font.pixelSize: root.font.pixelSize
        font.weight: root.font.weight
        font.underline: root.visualFocus
        color: root.color
    }
}
