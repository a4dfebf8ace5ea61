import QtQuick
import QtQuick.Layouts
import Quillmark

// The common frame of the dashboard cards: a title (with an optional subtitle) and an optional
// accessory at its right, the card's content below, on a rounded panel with a faint border.
// A card that fills its height grows to what its row offers; its content stays at the top.
Rectangle {
    id: root

    required property string title
    property string subtitle
    property bool fillsHeight: false
    default property alias content: body.data
    property alias trailing: accessory.data

    Layout.fillWidth: true
    Layout.fillHeight: fillsHeight
    implicitWidth: column.implicitWidth + 2 * Theme.cardPadding
    implicitHeight: column.implicitHeight + 2 * Theme.cardPadding
    radius: Theme.cardRadius
    color: Theme.surface
    border.width: 1
    border.color: Qt.rgba(Theme.stroke.r, Theme.stroke.g, Theme.stroke.b, 0.45)

    ColumnLayout {
        id: column
        x: Theme.cardPadding
        y: Theme.cardPadding
        width: parent.width - 2 * Theme.cardPadding
        spacing: Theme.blockSpacing

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.controlSpacing

            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: Theme.subtitleSpacing
                PlainLabel {
                    id: titleText
                    objectName: "cardTitle"
                    Layout.fillWidth: true
                    text: root.title
                    elide: Text.ElideRight
                    font: Theme.headline
                    color: Theme.textPrimary
                }
                PlainLabel {
                    objectName: "cardSubtitle"
                    visible: root.subtitle.length > 0
                    Layout.fillWidth: true
                    text: root.subtitle
                    elide: Text.ElideRight
                    font: Theme.caption
                    color: Theme.textSecondary
                }
            }
            Item {
                id: accessory
                // a text accessory stands on the title's baseline ("18 used", "Manage")
                readonly property real textBaseline: children.length > 0 ? children[0].baselineOffset : 0
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: textBaseline > 0 ? Math.max(0, titleText.baselineOffset - textBaseline) : 0
                implicitWidth: childrenRect.width
                implicitHeight: childrenRect.height
            }
        }
        ColumnLayout {
            id: body
            Layout.fillWidth: true
            spacing: Theme.blockSpacing
        }
    }
}
