pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// What counts as work: the chosen apps and websites as badges, the two picker buttons, the offer
// to keep the list as the default, and the drift note.
ColumnLayout {
    id: root

    required property PlannerModel planner

    spacing: Theme.controlSpacing

    PlannerSectionTitle {
        Layout.fillWidth: true
        title: qsTr("Allowed apps & sites")
        detail: root.planner.workDetail
    }
    PlainLabel {
        visible: root.planner.rules.count === 0
        Layout.topMargin: 4
        Layout.bottomMargin: 4
        text: qsTr("Add the apps and websites you’ll work in.")
        font: Theme.body
        color: Theme.textSecondary
    }
    PlannerBadgeStrip {
        objectName: "workBadges"
        visible: root.planner.rules.count > 0
        Layout.fillWidth: true
        Layout.preferredHeight: 24
        rules: root.planner.ruleRows
        onRemove: ruleId => root.planner.removeRule(ruleId)
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.controlSpacing

        PlannerButton {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            kind: "secondary"
            symbol: "plus"
            text: qsTr("Choose apps")
            onClicked: root.planner.openPicker("Apps")
        }
        PlannerButton {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            kind: "secondary"
            symbol: "globe"
            text: qsTr("Add websites")
            onClicked: root.planner.openPicker("Websites")
        }
    }
    RowLayout {
        visible: root.planner.diverges && !root.planner.savedToDefaults
        Layout.fillWidth: true
        Layout.topMargin: 4
        Layout.bottomMargin: 4
        spacing: 8

        PlainLabel {
            text: root.planner.savePrompt
            font: Theme.caption
            color: Theme.textSecondary
        }
        Item { Layout.fillWidth: true }
        AbstractButton {
            id: save

            objectName: "saveDefaults"
            padding: 0
            text: qsTr("Save")
            focusPolicy: Qt.TabFocus
            contentItem: PlainLabel {
                text: save.text
                font: PlannerStyle.strongCaption
                color: Theme.green
                Accessible.ignored: true
            }
            background: Item {}
            onClicked: root.planner.saveDefaults()
            FocusRing {
                anchors.margins: -3
                radius: 4
            }
        }
    }
    Row {
        visible: root.planner.savedToDefaults
        Layout.topMargin: 4
        Layout.bottomMargin: 4
        spacing: 4

        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            width: 11
            height: 11
            name: "checkmark.circle.fill"
            color: Theme.green
        }
        PlainLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Saved as your work apps")
            font: Theme.caption
            color: Theme.green
        }
    }
    PlainLabel {
        text: qsTr("Everything else counts as drift.")
        font: Theme.caption
        color: Theme.textSecondary
    }
}
