pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillmark

// "Goals": every active goal's progress row, the first four of five or more until expanded, and
// the legend of the bars' two colours. "Manage" opens the goals window.
DashboardCard {
    id: root

    required property ListFold goals

    signal manage()

    title: qsTr("Goals")
    subtitle: qsTr("This period at a glance")
    fillsHeight: true
    trailing: TextLink {
        objectName: "manageLink"
        text: qsTr("Manage")
        font: Theme.semibold(Theme.caption)
        color: Theme.green
        onClicked: root.manage()
    }

    PlainLabel {
        objectName: "goalsEmpty"
        Layout.fillWidth: true
        visible: root.goals.total === 0
        text: qsTr("No goals yet. A goal is something you are trying to do, plus the apps and sites that count.")
        wrapMode: Text.WordWrap
        font: Theme.caption
        color: Theme.textSecondary
    }
    ColumnLayout {
        Layout.fillWidth: true
        visible: root.goals.total > 0
        spacing: 12

        Repeater {
            model: root.goals
            delegate: GoalProgressRow {
                Layout.fillWidth: true
            }
        }
    }
    CardFoldLink {
        objectName: "goalsToggle"
        fold: root.goals
        showLessName: qsTr("Show less, goals")
    }
    RowLayout {
        visible: root.goals.total > 0
        spacing: Theme.legendSpacing

        CardLegendKey {
            swatch: Theme.green
            label: qsTr("focused")
            swatchSize: Qt.size(14, 4)
            swatchRadius: 2
            labelColor: Theme.textTertiary
        }
        CardLegendKey {
            swatch: Theme.idle
            label: qsTr("logged, of which the rest was drift")
            swatchSize: Qt.size(14, 4)
            swatchRadius: 2
            labelColor: Theme.textTertiary
        }
    }
}
