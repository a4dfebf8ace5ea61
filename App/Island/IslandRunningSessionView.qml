import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// The expanded island while a session runs: title, stop line, clock, live figures, "End session".
ColumnLayout {
    id: root

    required property IslandViewModel viewModel

    spacing: 16

    ColumnLayout {
        spacing: 4
        Layout.fillWidth: true

        PlainLabel {
            text: root.viewModel.sessionTitle
            color: Theme.textPrimary
            font: Theme.title
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
        PlainLabel {
            text: root.viewModel.stopLine
            color: Theme.textSecondary
            font: Theme.caption
        }
    }

    PlainLabel {
        text: root.viewModel.clockText
        color: Theme.accent
        font: root.viewModel.runningClockFont
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
        Accessibility.name: root.viewModel.clockAccessibleLabel
        Accessibility.value: root.viewModel.clockText
    }

    RowLayout {
        visible: root.viewModel.hasLive
        Layout.fillWidth: true

        IslandStatCell { label: qsTr("Focused"); value: root.viewModel.focusedText }
        Item { Layout.fillWidth: true }
        IslandStatCell { label: qsTr("Drift"); value: root.viewModel.driftText }
        Item { Layout.fillWidth: true }
        IslandStatCell { label: qsTr("Interruptions"); value: root.viewModel.interruptionsText }
    }

    Item { Layout.fillHeight: true }

    ErrorMessage {
        objectName: "endSessionError"
        Layout.fillWidth: true
        text: root.viewModel.errorText
        background: Theme.islandFill
    }

    PlannerButton {
        objectName: "endSession"
        kind: "secondary"
        text: qsTr("End session")
        Layout.alignment: Qt.AlignHCenter
        onClicked: root.viewModel.endSession()
    }
}
