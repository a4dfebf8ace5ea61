import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// One goal of the goals window: swatch, name, target, what counts as work, and "Edit".
Item {
    id: root

    required property int index
    required property string name
    required property string colorHex
    required property string symbol
    required property string targetText
    required property bool hasTargets
    required property string namesLine
    required property string details

    signal edit()

    implicitHeight: row.implicitHeight + 24 + 1

    RowLayout {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.dialogMargin
        anchors.topMargin: 12
        spacing: 12

        GoalSwatch {
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 2
            Layout.preferredWidth: 14
            Layout.preferredHeight: 14
            colorHex: root.colorHex
            symbol: root.symbol
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: Theme.subtitleSpacing
            PlainLabel {
                Layout.fillWidth: true
                text: root.name
                font: Theme.headline
                color: palette.windowText
                elide: Text.ElideRight
            }
            PlainLabel {
                visible: root.targetText !== ""
                text: root.targetText
                font: Theme.caption
                color: palette.placeholderText
            }
            PlainLabel {
                Layout.fillWidth: true
                text: root.namesLine
                font: Theme.caption
                color: root.hasTargets ? palette.placeholderText : Theme.drift
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
        DialogButton {
            objectName: "editButton"
            Layout.leftMargin: 8
            Layout.alignment: Qt.AlignTop
            text: qsTr("Edit")
            Accessibility.name: qsTr("Edit %1").arg(root.name)
            // the row's other lines, which its name leaves out
            Accessible.description: root.details
            onClicked: root.edit()
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: palette.mid
    }
}
