import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// The goal editor's content: name, colour, symbol, target and, for a stored goal, its work list;
// then any failure while it is open, and the buttons.
Rectangle {
    id: root

    required property GoalEditorModel model

    implicitWidth: 520
    implicitHeight: 600
    color: palette.window

    // The keys rest while the add sheet is open: Qt 6.8 also offers them in the sheet, a window
    // this one is the parent of, where the sheet's own Return and Escape then clashed with them
    // and neither did anything.
    Shortcut {
        // Qt 6.4's linter cannot look up the enum of the StandardKey value type
        sequence: StandardKey.Cancel // qmllint disable unqualified
        enabled: root.model.adding === null
        onActivated: root.model.cancel()
    }
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: root.model.adding === null && root.model.canSave
        onActivated: root.model.save()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ScrollView {
            id: scroll
            // the editor opens with the keyboard in the goal's name
            focus: true
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth
            KeyScroller {
                flickable: scroll.contentItem
            }

            ColumnLayout {
                x: 20
                width: scroll.availableWidth - 40
                spacing: 20

                Item { implicitHeight: 0 }

                GoalIdentityFields {
                    Layout.fillWidth: true
                    model: root.model
                }

                GoalTargetFields {
                    Layout.fillWidth: true
                    model: root.model
                }

                PlainLabel {
                    visible: root.model.isNew
                    Layout.fillWidth: true
                    text: qsTr("Save the goal, then add the apps and websites that count.")
                    font: Theme.caption
                    color: palette.placeholderText
                    wrapMode: Text.Wrap
                }
                // Not Bound, as Qt 6.4's Loader refuses that: the linter cannot tell root in here.
                Loader {
                    active: !root.model.isNew
                    Layout.fillWidth: true
                    sourceComponent: WorkListSection {
                        model: root.model // qmllint disable unqualified
                    }
                }

                Item { implicitHeight: 0 }
            }
        }

        ErrorMessage {
            objectName: "editorErrorLine"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.dialogMargin
            Layout.rightMargin: Theme.dialogMargin
            Layout.topMargin: 8
            Layout.bottomMargin: 8
            text: root.model.errorText
            background: root.color
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: palette.mid
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.dialogMargin
            Layout.rightMargin: Theme.dialogMargin
            Layout.topMargin: 12
            Layout.bottomMargin: 12

            DialogButton {
                objectName: "deleteButton"
                visible: !root.model.isNew
                text: qsTr("Delete")
                palette.buttonText: Theme.drift
                onClicked: root.model.remove()
            }
            Item { Layout.fillWidth: true }
            DialogButton {
                objectName: "cancelButton"
                text: qsTr("Cancel")
                onClicked: root.model.cancel()
            }
            AccentButton {
                objectName: "confirmButton"
                text: root.model.confirmText
                enabled: root.model.canSave
                onClicked: root.model.save()
            }
        }
    }

    // Not Bound, as Qt 6.4's Loader refuses that: the linter cannot tell root in here.
    // qmllint disable unqualified
    Loader {
        active: root.model.adding !== null
        sourceComponent: Window {
            transientParent: root.Window.window
            modality: Qt.WindowModal
            flags: Qt.Dialog
            title: qsTr("Add app or website")
            width: 420
            height: 440
            minimumWidth: 420
            maximumWidth: 420
            minimumHeight: 440
            maximumHeight: 440
            visible: true
            onClosing: root.model.stopAdding()

            AddWorkTargetSheet {
                anchors.fill: parent
                model: root.model.adding
            }
        }
    }
    // qmllint enable unqualified
}
