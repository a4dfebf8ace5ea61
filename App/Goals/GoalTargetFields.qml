import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// The editor's "Target" block: whether the goal aims for an amount, of time or of a count, a day
// or a week. Every control writes the editor's draft at once.
ColumnLayout {
    id: root

    required property GoalEditorModel model

    spacing: Theme.controlSpacing

    // The style draws a combo box's text in a read-only text field, which a screen reader takes
    // for a second, unnamed field; a label says the choice as the combo box's own text.
    component Picker: ComboBox {
        id: picker
        font: Theme.body
        contentItem: PlainLabel {
            leftPadding: 4 - picker.padding
            rightPadding: 4 - picker.padding
            text: picker.displayText
            font: picker.font
            color: picker.palette.buttonText
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }

    SectionLabel { text: qsTr("Target") }

    ToggleSwitch {
        objectName: "targetSwitch"
        text: qsTr("Aim for an amount")
        font: Theme.body
        checked: root.model.hasTarget
        onToggled: root.model.hasTarget = checked
    }

    RowLayout {
        visible: root.model.hasTarget
        spacing: Theme.controlSpacing

        // two equal segments, 140 pt in all
        Row {
            objectName: "unitPicker"
            ButtonGroup { id: units }
            DialogButton {
                width: 70
                text: qsTr("Time")
                font: Theme.body
                checkable: true
                checked: !root.model.countsUnits
                ButtonGroup.group: units
                onClicked: root.model.countsUnits = false
            }
            DialogButton {
                objectName: "countUnitButton"
                width: 70
                text: qsTr("Count")
                font: Theme.body
                checkable: true
                checked: root.model.countsUnits
                ButtonGroup.group: units
                onClicked: root.model.countsUnits = true
            }
        }

        Picker {
            objectName: "durationPicker"
            visible: !root.model.countsUnits
            Layout.preferredWidth: 100
            Accessibility.name: qsTr("Target time")
            model: root.model.durationChoices
            // an amount that is none of the choices selects none
            currentIndex: root.model.durationIndex
            displayText: currentIndex < 0 ? "" : currentText
            onActivated: index => root.model.durationIndex = index
        }

        SpinBox {
            visible: root.model.countsUnits
            Layout.preferredWidth: 90
            font: Theme.body
            Accessibility.name: qsTr("Target count")
            from: 1
            to: 200
            value: root.model.count
            onValueModified: root.model.count = value
        }
        TextField {
            visible: root.model.countsUnits
            Layout.preferredWidth: 90
            font: Theme.body
            placeholderText: qsTr("pages")
            Accessibility.name: qsTr("What you count")
            text: root.model.countLabel
            onTextEdited: root.model.countLabel = text
        }

        Picker {
            objectName: "periodPicker"
            Layout.preferredWidth: 100
            Accessibility.name: qsTr("Target period")
            model: [qsTr("a day"), qsTr("a week")]
            currentIndex: root.model.weekly ? 1 : 0
            onActivated: index => root.model.weekly = index === 1
        }
    }
}
