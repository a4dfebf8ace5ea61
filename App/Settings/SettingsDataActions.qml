import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// "Delete everything", behind a confirmation, and the outcome of the last attempt.
Column {
    id: root

    required property SettingsViewModel look
    required property SettingsDataActionsModel actions

    width: parent ? parent.width : implicitWidth
    padding: Theme.panelPadding
    spacing: 10

    RowLayout {
        width: root.width - 2 * Theme.panelPadding
        Column {
            Layout.fillWidth: true
            spacing: Theme.subtitleSpacing
            PlainLabel {
                text: qsTr("Delete everything")
                font: Theme.body
                color: root.look.textColor
            }
            PlainLabel {
                width: parent.width
                text: qsTr("Every session, goal and activity record on this computer.")
                font: Theme.footnote
                color: root.look.secondaryTextColor
                wrapMode: Text.Wrap
            }
        }
        SettingsButton {
            objectName: "deleteButton"
            look: root.look
            destructive: true
            text: qsTr("Delete…")
            onClicked: root.actions.confirming = true
        }
    }
    PlainLabel {
        objectName: "deleteResult"
        width: root.width - 2 * Theme.panelPadding
        visible: text.length > 0
        text: root.actions.result
        font: Theme.footnote
        color: root.actions.resultFailed ? root.look.errorColor : root.look.accentTextColor
        wrapMode: Text.Wrap
    }

    Dialog {
        id: confirmation
        objectName: "deleteConfirmation"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: 340
        modal: true
        focus: true
        padding: 18
        title: qsTr("Delete all Quillmark data?")
        // the title shows as the first line of the content
        header: null
        Accessibility.name: title
        onClosed: root.actions.confirming = false
        // the keyboard starts on Cancel, ringed, and returns to "Delete everything…" after
        PopupFocus {
            popup: confirmation
        }

        background: Rectangle {
            radius: Theme.dialogRadius
            color: root.look.windowColor
            border.width: 1
            border.color: root.look.controlBorderColor
        }
        Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.3) }

        contentItem: Column {
            width: confirmation.availableWidth
            spacing: 8
            PlainLabel {
                width: parent.width
                text: confirmation.title
                font: Theme.semibold(Theme.body)
                color: root.look.textColor
                wrapMode: Text.Wrap
            }
            PlainLabel {
                width: parent.width
                text: qsTr("This cannot be undone.")
                font: Theme.callout
                color: root.look.secondaryTextColor
                wrapMode: Text.Wrap
            }
            Item { width: 1; height: 8 }
            Row {
                anchors.right: parent.right
                spacing: Theme.buttonSpacing
                SettingsButton {
                    objectName: "cancelDelete"
                    look: root.look
                    text: qsTr("Cancel")
                    focus: true
                    onClicked: confirmation.close()
                }
                SettingsButton {
                    objectName: "confirmDelete"
                    look: root.look
                    destructive: true
                    text: qsTr("Delete everything")
                    onClicked: {
                        confirmation.close();
                        root.actions.deleteEverything();
                    }
                }
            }
        }
    }
    Connections {
        target: root.actions
        function onConfirmingChanged() {
            if (root.actions.confirming)
                confirmation.open();
            else
                confirmation.close();
        }
    }
}
