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

    // A Tab stop heard in whole minutes ("Time remaining, 24 minutes"). The seconds are a bare
    // Text, outside the accessibility tree, so they send a screen reader nothing.
    Item {
        objectName: "runningClock"
        activeFocusOnTab: true
        implicitHeight: clockText.implicitHeight
        Layout.fillWidth: true
        Accessible.role: Accessible.StaticText
        Accessible.name: root.viewModel.clockAccessibleName
        Accessible.focusable: true

        Text {
            id: clockText
            anchors.fill: parent
            textFormat: Text.PlainText
            text: root.viewModel.clockText
            color: Theme.accent
            font: root.viewModel.runningClockFont
            horizontalAlignment: Text.AlignHCenter
        }
        FocusRing { radius: 8 }
    }

    RowLayout {
        visible: root.viewModel.hasLive
        Layout.fillWidth: true

        IslandStatCell { label: qsTr("Focused"); value: root.viewModel.focusedText; spoken: root.viewModel.focusedSpoken }
        Item { Layout.fillWidth: true }
        IslandStatCell { label: qsTr("Drift"); value: root.viewModel.driftText; spoken: root.viewModel.driftSpoken }
        Item { Layout.fillWidth: true }
        IslandStatCell {
            label: qsTr("Interruptions")
            value: root.viewModel.interruptionsText
            spoken: DurationTexts.figure(label, value)
        }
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
        Accessible.description: root.viewModel.controlDescription
        Layout.alignment: Qt.AlignHCenter
        onClicked: root.viewModel.endSession()
    }
}
