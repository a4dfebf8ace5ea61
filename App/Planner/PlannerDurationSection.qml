pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillmark

// The planned length: the end time, the preset chips and "Custom" with its field.
ColumnLayout {
    id: root

    required property PlannerModel planner

    spacing: Theme.controlSpacing

    PlannerSectionTitle {
        Layout.fillWidth: true
        title: qsTr("Duration")
        detail: root.planner.durationDetail
    }
    PlannerSegmentBar {
        Layout.fillWidth: true

        Repeater {
            model: root.planner.presets

            PlannerChoice {
                required property int modelData

                Layout.fillWidth: true
                Layout.preferredWidth: 1
                selected: !root.planner.customDuration && root.planner.minutes === modelData
                text: root.planner.presetLabel(modelData)
                onClicked: root.planner.selectPreset(modelData)
            }
        }
        PlannerChoice {
            objectName: "customChip"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            selected: root.planner.customDuration
            text: qsTr("Custom")
            onClicked: root.planner.customDuration = true
        }
    }
    PlannerInput {
        objectName: "customMinutesField"
        visible: root.planner.customDuration
        Layout.fillWidth: true
        label: qsTr("Custom duration")
        placeholder: "60"
        symbol: "clock"
        suffix: qsTr("minutes")
        error: root.planner.durationError
        maximumLength: 64
        text: root.planner.customMinutes
        onTextChanged: root.planner.customMinutes = text
    }
}
