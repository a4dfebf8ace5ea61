import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// Adds one app or website to a goal's work list.
Rectangle {
    id: root

    required property AddWorkTargetModel model

    implicitWidth: 420
    implicitHeight: 440
    color: palette.window

    Shortcut {
        // Qt 6.4's linter cannot look up the enum of the StandardKey value type
        sequence: StandardKey.Cancel // qmllint disable unqualified
        onActivated: root.model.cancel()
    }
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: root.model.canAdd
        onActivated: root.model.add()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.dialogMargin
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 0
            ButtonGroup { id: kinds }
            DialogButton {
                objectName: "appKindButton"
                Layout.fillWidth: true
                text: qsTr("App")
                checkable: true
                checked: !root.model.website
                ButtonGroup.group: kinds
                onClicked: root.model.website = false
            }
            DialogButton {
                objectName: "websiteKindButton"
                Layout.fillWidth: true
                text: qsTr("Website")
                checkable: true
                checked: root.model.website
                ButtonGroup.group: kinds
                onClicked: root.model.website = true
            }
        }

        // Not Bound, as Qt 6.4's Loader refuses that: the linter cannot tell root in here.
        Loader {
            active: !root.model.website
            visible: active
            // the sheet opens with the keyboard in "Search apps"
            focus: true
            Layout.fillWidth: true
            Layout.fillHeight: true
            // made afresh each time the app half comes on screen, so the list is read again
            sourceComponent: AppPicker {
                apps: root.model.apps // qmllint disable unqualified
            }
        }

        ColumnLayout {
            visible: root.model.website
            Layout.fillWidth: true
            spacing: Theme.controlSpacing
            TextField {
                objectName: "hostField"
                Layout.fillWidth: true
                text: root.model.host
                placeholderText: "example.com"
                Accessibility.name: qsTr("Website")
                onTextEdited: root.model.host = text
            }
            PlainLabel {
                objectName: "websiteProblemLine"
                visible: text !== ""
                Layout.fillWidth: true
                text: root.model.websiteProblem
                font: Theme.caption
                color: Theme.drift
                wrapMode: Text.Wrap
            }
            TextField {
                objectName: "pathField"
                Layout.fillWidth: true
                text: root.model.pathPrefix
                placeholderText: qsTr("Optional: only this part, e.g. /quillmark")
                Accessibility.name: qsTr("Only this part of the website")
                onTextEdited: root.model.pathPrefix = text
            }
            PlainLabel {
                Layout.fillWidth: true
                // word joiners keep each path whole: the line broke after "/" of "/shipping"
                text: qsTr("Subdomains count too, so example.com covers docs.example.com. A path only matches on a whole segment, so /\u2060ship will not match /\u2060shipping.")
                font: Theme.caption
                color: palette.placeholderText
                wrapMode: Text.Wrap
            }
        }

        Item {
            visible: root.model.website
            Layout.fillHeight: true
        }

        RowLayout {
            Layout.fillWidth: true
            Item { Layout.fillWidth: true }
            DialogButton {
                text: qsTr("Cancel")
                onClicked: root.model.cancel()
            }
            AccentButton {
                objectName: "addButton"
                text: qsTr("Add")
                enabled: root.model.canAdd
                onClicked: root.model.add()
            }
        }
    }
}
