pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// The last step: which apps and sites count as work, as chips. The planner's work picker edits the
// flow's list in place, in a dialog over the window; the flow saves the list as the default work
// list when the user finishes.
ColumnLayout {
    id: root

    required property OnboardingFlowModel flow

    spacing: Theme.blockSpacing

    ColumnLayout {
        Layout.fillWidth: true
        spacing: Theme.controlSpacing
        RowLayout {
            Layout.fillWidth: true
            PlainLabel {
                text: qsTr("Which apps are work for you").toUpperCase()
                font: Theme.eyebrow
                color: Theme.textSecondary
            }
            Item {
                Layout.fillWidth: true
            }
            TextLink {
                objectName: "choose"
                text: qsTr("Choose apps & sites")
                color: Theme.green
                font: Theme.semibold(Theme.caption)
                // the picker gives the keyboard back to what had it: this link, even after a click
                onClicked: {
                    if (!activeFocus)
                        forceActiveFocus(Qt.MouseFocusReason);
                    root.flow.openPicker();
                }
            }
        }
        PlainLabel {
            objectName: "goalExplanation"
            Layout.fillWidth: true
            visible: root.flow.goalApps.count === 0
            text: qsTr("Choose the tools you work in. Time in these counts as focus; everything else is drift. Every session starts from this list, and you can change it for one session or for good.")
            font: Theme.caption
            color: Theme.textSecondary
            wrapMode: Text.Wrap
        }
        Grid {
            id: chips
            objectName: "goalChips"
            visible: root.flow.goalApps.count > 0
            columns: 2
            columnSpacing: 8
            rowSpacing: 6

            Repeater {
                model: root.flow.goalAppRows
                delegate: PlannerRuleChip {
                    required property string ruleId

                    objectName: "goalChip"
                    // two columns of equal share, from the step's width: the grid's own
                    // width follows its chips
                    width: (root.width - chips.columnSpacing) / 2
                    fillColor: Theme.surface
                    borderWidth: 1
                    borderColor: Theme.stroke
                    onRemove: root.flow.goalApps.removeById(ruleId)
                }
            }
        }
    }
    // Only once the list was saved: before, it would claim what has not happened.
    RowLayout {
        objectName: "savedNote"
        Layout.fillWidth: true
        visible: root.flow.workAppsSaved
        spacing: 6
        SymbolIcon {
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 1
            Layout.preferredWidth: 12
            Layout.preferredHeight: 12
            name: "checkmark.circle"
            color: Theme.textSecondary
        }
        PlainLabel {
            Layout.fillWidth: true
            text: qsTr("Saved as your work apps. Change them any time in Settings.")
            font: Theme.footnote
            color: Theme.textSecondary
            wrapMode: Text.Wrap
        }
    }

    OnboardingPickerDialog {
        flow: root.flow
    }
}
