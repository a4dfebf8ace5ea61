import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// One app or website of a goal's work list, with its remove button.
Item {
    id: root

    required property int index
    required property string name
    required property string monogram
    required property string caption
    required property string appId
    required property bool showsDivider

    signal remove()

    implicitHeight: 36 + (showsDivider ? 1 : 0)

    RowLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        height: 36
        spacing: 8

        AppIcon {
            id: appIcon
            visible: hasIcon
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            bundleId: root.appId
        }
        Rectangle {
            visible: !appIcon.hasIcon
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            radius: 5
            color: Qt.rgba(palette.placeholderText.r, palette.placeholderText.g, palette.placeholderText.b, 0.2)
            PlainLabel {
                anchors.centerIn: parent
                text: root.monogram
                font.pixelSize: Theme.footnote.pixelSize
                font.bold: true
                color: palette.placeholderText
            }
        }
        PlainLabel {
            Layout.fillWidth: true
            text: root.name
            font: Theme.callout
            color: palette.windowText
            elide: Text.ElideRight
        }
        PlainLabel {
            Layout.leftMargin: 4
            text: root.caption
            font: Theme.caption
            color: Theme.textTertiary
        }
        ToolButton {
            objectName: "removeTargetButton"
            Layout.preferredWidth: 22
            Layout.preferredHeight: 22
            Accessibility.name: qsTr("Remove %1").arg(root.name)
            onClicked: root.remove()
            FocusRing {
                radius: 11
            }
            SymbolIcon {
                anchors.centerIn: parent
                width: 14
                height: 14
                name: "minus.circle.fill"
                color: Theme.textTertiary
            }
        }
    }
    Rectangle {
        visible: root.showsDivider
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: palette.mid
    }
}
