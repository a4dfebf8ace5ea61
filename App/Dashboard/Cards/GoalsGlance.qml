pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillmark

// "Goals": every active goal's progress row, the first four of five or more until expanded, and
// the legend of the bars' two colours. "Manage" opens the goals window.
DashboardCard {
    id: root

    required property DashboardListModel goals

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

    CollapsedListState {
        id: list
        objectName: "goalsListState"
        total: root.goals.count
        collapsedPattern: qsTr("Show all %1 goals")
    }

    PlainLabel {
        objectName: "goalsEmpty"
        Layout.fillWidth: true
        visible: root.goals.count === 0
        text: qsTr("No goals yet. A goal is something you are trying to do, plus the apps and sites that count.")
        wrapMode: Text.WordWrap
        font: Theme.caption
        color: Theme.textSecondary
    }
    ColumnLayout {
        Layout.fillWidth: true
        visible: root.goals.count > 0
        spacing: 12

        Repeater {
            model: root.goals
            delegate: GoalProgressRow {
                required property int index
                Layout.fillWidth: true
                visible: index < list.shownCount
            }
        }
    }
    TextLink {
        objectName: "goalsToggle"
        visible: text.length > 0
        text: list.toggleText
        color: Theme.green
        // "Show less" alone could be any card's
        Accessibility.name: list.showingAll ? qsTr("Show less, goals") : text
        Accessibility.expanded: list.showingAll
        onClicked: list.toggle()
    }
    RowLayout {
        visible: root.goals.count > 0
        spacing: 16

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
