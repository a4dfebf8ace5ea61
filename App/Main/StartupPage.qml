import QtQuick
import QtQuick.Controls
import Quillmark

// Shown instead of the focus interface while the data file cannot be used: first that Quillmark
// waits for another program to let go of it, then why it cannot open it, with "Try again".
Item {
    id: root

    required property StartupModel model
    required property color backgroundColor
    required property color textColor
    required property color secondaryTextColor

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 32
        spacing: 14

        Row {
            width: parent.width
            spacing: 10
            BusyIndicator {
                id: busy
                objectName: "waitingIndicator"
                visible: root.model.waiting
                running: visible
                width: 22
                height: 22
                anchors.verticalCenter: parent.verticalCenter
            }
            PlainLabel {
                objectName: "startupTitle"
                width: parent.width - (busy.visible ? busy.width + parent.spacing : 0)
                text: root.model.waiting ? qsTr("Waiting for Quillmark\u2019s data file")
                                         : qsTr("Quillmark cannot open its data file")
                font: Theme.title
                color: root.textColor
                wrapMode: Text.Wrap
            }
        }
        PlainLabel {
            width: parent.width
            visible: root.model.waiting
            text: qsTr("Another program is using it. Quillmark opens as soon as that program lets go of it.")
            font: Theme.body
            color: root.textColor
            wrapMode: Text.Wrap
        }
        ErrorMessage {
            objectName: "startupReason"
            width: parent.width
            text: root.model.waiting ? "" : root.model.reason
            background: root.backgroundColor
            font: Theme.body
        }
        PlainLabel {
            width: parent.width
            visible: root.model.showsPath
            text: qsTr("Data file: %1").arg(root.model.databasePath)
            font: Theme.callout
            color: root.secondaryTextColor
            wrapMode: Text.WrapAnywhere
        }
        PlainLabel {
            width: parent.width
            visible: !root.model.waiting
            text: qsTr("Nothing is recorded until it can be opened. Quillmark quits when you close this window.")
            font: Theme.callout
            color: root.secondaryTextColor
            wrapMode: Text.Wrap
        }
    }
    Row {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 24
        spacing: Theme.buttonSpacing
        DialogButton {
            objectName: "quit"
            text: qsTr("Quit")
            onClicked: root.model.quit()
        }
        AccentButton {
            objectName: "tryAgain"
            visible: !root.model.waiting
            text: qsTr("Try again")
            focus: true
            onClicked: root.model.tryAgain()
        }
    }
}
