import QtQuick
import Quillmark

// The page of one pane: a tinted badge, the title and subtitle, then the pane's groups 22 apart.
Column {
    id: root

    required property SettingsViewModel look
    required property string symbol
    required property string title
    required property string subtitle
    property color tint: look.accent
    default property alias content: body.data

    spacing: 22

    Row {
        spacing: 14

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 52
            height: 52
            radius: 12
            color: root.look.badgeColor
            SymbolIcon {
                anchors.centerIn: parent
                width: 24
                height: 24
                name: root.symbol
                color: root.tint
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.subtitleSpacing
            PlainLabel {
                objectName: "paneTitle"
                text: root.title
                font: Theme.largeTitle
                color: root.look.textColor
            }
            PlainLabel {
                objectName: "paneSubtitle"
                text: root.subtitle
                font: Theme.callout
                color: root.look.secondaryTextColor
            }
        }
    }
    Column {
        id: body
        width: root.width
        spacing: 22
    }
}
