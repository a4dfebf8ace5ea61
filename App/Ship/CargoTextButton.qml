import QtQuick
import QtQuick.Controls

// A plain text button of the cargo card.
AbstractButton {
    id: root

    property color color

    background: null
    contentItem: Text {
        text: root.text
        font: root.font
        color: root.color
    }
}
