import QtQuick
import Quillmark

// One titled card; its rows bring their own padding.
Column {
    id: root

    required property SettingsViewModel look
    required property string title
    default property alias content: card.data

    spacing: Theme.controlSpacing

    PlainLabel {
        objectName: "groupTitle"
        text: root.title.toUpperCase()
        font: Theme.footnote
        color: root.look.secondaryTextColor
    }
    Rectangle {
        width: root.width
        height: card.implicitHeight
        radius: Theme.groupRadius
        color: root.look.cardColor

        Column {
            id: card
            width: parent.width
        }
    }
}
