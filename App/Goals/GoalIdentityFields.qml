pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// The goal's identity in the editor: its name, colour and symbol.
ColumnLayout {
    id: root

    required property GoalEditorModel model

    spacing: Theme.controlSpacing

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
    // The colours and the symbols are a radio group each: Tab reaches the chosen one, the arrows
    // choose another (Return saves the goal). Each is a radio button named by what it shows, so a
    // screen reader hears "Green, radio button, checked"; the look is drawn here, not the style's.
    RadioGroupRow {
        id: colours

        objectName: "colours"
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
                focusPolicy: colours.tabPolicy(swatch)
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
    RadioGroupRow {
        id: symbols

        objectName: "symbols"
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
                focusPolicy: symbols.tabPolicy(cell)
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
