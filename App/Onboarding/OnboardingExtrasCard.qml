import QtQuick
import QtQuick.Layouts
import Quillmark

// A card of the extras step: a green symbol, a title and subtitle, and a control at the right.
Rectangle {
    id: root

    required property string symbol
    required property string title
    required property string subtitle
    default property alias trailing: trailingSlot.data

    implicitHeight: row.implicitHeight + 32
    radius: Theme.cardRadius
    color: Theme.surface

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12
        Rectangle {
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 28
            Layout.preferredHeight: 28
            radius: 9
            color: Qt.rgba(Theme.green.r, Theme.green.g, Theme.green.b, 0.12)
            SymbolIcon {
                anchors.centerIn: parent
                width: 14
                height: 14
                name: root.symbol
                color: Theme.green
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: Theme.subtitleSpacing
            PlainLabel {
                Layout.fillWidth: true
                text: root.title
                font: Theme.semibold(Theme.callout)
                color: Theme.textPrimary
                wrapMode: Text.Wrap
            }
            PlainLabel {
                objectName: root.objectName + "Subtitle"
                Layout.fillWidth: true
                text: root.subtitle
                font: Theme.caption
                color: Theme.textSecondary
                wrapMode: Text.Wrap
            }
        }
        Item {
            Layout.preferredWidth: 8 - row.spacing
        }
        Item {
            id: trailingSlot
            Layout.alignment: Qt.AlignTop
            implicitWidth: childrenRect.width
            implicitHeight: childrenRect.height
        }
    }
}
