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

    Shortcut {
        sequence: StandardKey.Cancel
        onActivated: root.model.cancel()
    }
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: root.model.canSave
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

                // identity: name, colour, symbol
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    SectionLabel { text: qsTr("Goal") }
                    TextField {
                        objectName: "nameField"
                        Layout.fillWidth: true
                        text: root.model.name
                        placeholderText: qsTr("What are you trying to do?")
                        Accessibility.name: qsTr("Goal name")
                        font: Theme.body
                        onTextEdited: root.model.name = text
                        focus: true
                    }
                    // Tab reaches every swatch and symbol; Space chooses it (Return saves the goal).
                    // Each is a radio button named by what it shows, so a screen reader hears
                    // "Green, radio button, checked"; the look is drawn here, not the style's.
                    Row {
                        spacing: 6
                        Repeater {
                            model: root.model.colors
                            delegate: RadioButton {
                                id: swatch
                                required property string modelData
                                readonly property bool selected: root.model.colorHex === modelData
                                objectName: "swatch-" + modelData
                                width: 26
                                height: 26
                                padding: 0
                                text: root.model.colorName(modelData)
                                checked: selected
                                indicator: null
                                contentItem: Item {}
                                background: null
                                onClicked: root.model.colorHex = swatch.modelData
                                GoalSwatch {
                                    anchors.centerIn: parent
                                    width: 20
                                    height: 20
                                    colorHex: swatch.modelData
                                }
                                Rectangle {
                                    visible: swatch.selected
                                    anchors.fill: parent
                                    radius: width / 2
                                    color: "transparent"
                                    border.width: 2
                                    border.color: palette.windowText
                                }
                                FocusRing {
                                    radius: width / 2
                                }
                            }
                        }
                    }
                    Row {
                        spacing: 6
                        Repeater {
                            model: root.model.symbols
                            // choosing the chosen symbol again clears it
                            delegate: RadioButton {
                                id: cell
                                required property string modelData
                                readonly property bool selected: root.model.symbol === modelData
                                objectName: "symbol-" + modelData
                                width: 24
                                height: 24
                                padding: 0
                                text: root.model.symbolName(modelData)
                                checked: selected
                                indicator: null
                                onClicked: root.model.chooseSymbol(cell.modelData)
                                background: Rectangle {
                                    radius: 5
                                    color: cell.selected ? Theme.goalColor(root.model.colorHex) : "transparent"
                                }
                                FocusRing {
                                    radius: 5
                                }
                                contentItem: Item {
                                    SymbolIcon {
                                        anchors.centerIn: parent
                                        width: 14
                                        height: 14
                                        name: cell.modelData
                                        color: cell.selected ? "white" : palette.placeholderText
                                    }
                                }
                            }
                        }
                    }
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
                Loader {
                    active: !root.model.isNew
                    Layout.fillWidth: true
                    sourceComponent: WorkListSection {
                        model: root.model
                    }
                }

                Item { implicitHeight: 0 }
            }
        }

        ErrorMessage {
            objectName: "editorErrorLine"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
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
            Layout.leftMargin: 16
            Layout.rightMargin: 16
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
}
