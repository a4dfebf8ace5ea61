pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// The last step: which apps and sites count as work. The choice goes into the flow's list, which
// the flow saves as the default work list when the user finishes.
ColumnLayout {
    id: root

    required property OnboardingFlowModel flow

    spacing: 16

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 8
        RowLayout {
            Layout.fillWidth: true
            Text {
                text: qsTr("Which apps are work for you").toUpperCase()
                font.pixelSize: 9
                font.weight: Font.Bold
                color: Theme.textSecondary
            }
            Item {
                Layout.fillWidth: true
            }
            OnboardingTextButton {
                objectName: "choose"
                text: qsTr("Choose apps & sites")
                color: Theme.green
                font.pixelSize: 11
                font.weight: Font.DemiBold
            }
        }
        Text {
            objectName: "goalExplanation"
            Layout.fillWidth: true
            visible: root.flow.goalAppCount === 0
            text: qsTr("Choose the tools you work in. Time in these counts as focus; everything else is drift. Every session starts from this list, and you can change it for one session or for good.")
            font.pixelSize: 11
            color: Theme.textSecondary
            wrapMode: Text.Wrap
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 6
        SymbolIcon {
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 1
            Layout.preferredWidth: 12
            Layout.preferredHeight: 12
            name: "checkmark.circle"
            color: Theme.textSecondary
        }
        Text {
            Layout.fillWidth: true
            text: qsTr("Saved as your work apps. Change them any time in Settings.")
            font.pixelSize: 10
            color: Theme.textSecondary
            wrapMode: Text.Wrap
        }
    }
}
