import QtQuick
import QtQuick.Controls
import Quillmark

// Shown instead of the focus interface when the database cannot be opened.
Item {
    id: root

    required property string databasePath
    required property string reason
    required property ViewActions actions
    required property color backgroundColor
    required property color textColor
    required property color secondaryTextColor

    Column {
        anchors.fill: parent
        anchors.margins: 32
        spacing: 14

        PlainLabel {
            width: parent.width
            text: qsTr("Quillmark cannot open its database")
            font: Theme.title
            color: root.textColor
            wrapMode: Text.Wrap
        }
        PlainLabel {
            width: parent.width
            text: root.reason
            font: Theme.body
            color: Theme.driftText
            wrapMode: Text.Wrap
        }
        PlainLabel {
            width: parent.width
            text: qsTr("Database file: %1").arg(root.databasePath)
            font: Theme.callout
            color: root.secondaryTextColor
            wrapMode: Text.WrapAnywhere
        }
        PlainLabel {
            width: parent.width
            text: qsTr("Nothing is recorded until it can be opened. Quillmark quits when you close this window.")
            font: Theme.callout
            color: root.secondaryTextColor
            wrapMode: Text.Wrap
        }
    }
    Button {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 24
        text: qsTr("Quit")
        focus: true
        onClicked: root.actions.trigger("onQuit")
    }
}
