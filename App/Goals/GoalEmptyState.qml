import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// What the goals window shows before the first goal.
Item {
    id: root

    signal create()

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(320, parent.width - 2 * Theme.pageMargin)
        spacing: 12

        SymbolIcon {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 30
            Layout.preferredHeight: 30
            name: "target"
            color: Theme.textTertiary
        }
        PlainLabel {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("No goals yet")
            font: Theme.headline
            color: palette.windowText
        }
        PlainLabel {
            Layout.fillWidth: true
            text: qsTr("A goal is something you are trying to do, plus the apps and websites that count as working on it. Sessions point at a goal, and time in those apps counts towards it.")
            font: Theme.body
            color: palette.placeholderText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        AccentButton {
            objectName: "createFirstGoalButton"
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Create your first goal")
            onClicked: root.create()
        }
    }
}
