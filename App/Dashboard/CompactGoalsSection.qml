pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillmark

// The compact dashboard's goals: a disclosure group, "Your goals" with the number of goals, and
// inside it up to three goals' progress rows and a link to the goals window.
Rectangle {
    id: root

    required property DashboardPresenter presenter
    property bool expanded: false

    implicitHeight: column.implicitHeight + 28
    radius: 10
    color: Qt.rgba(Theme.surface.r, Theme.surface.g, Theme.surface.b, 0.6)

    ColumnLayout {
        id: column
        x: Theme.panelPadding
        y: Theme.panelPadding
        width: parent.width - 2 * Theme.panelPadding
        spacing: 0

        Collapsible {
            objectName: "goalsToggle"
            Layout.fillWidth: true
            expanded: root.expanded
            onExpandedChanged: root.expanded = expanded
            tint: Theme.textSecondary
            text: qsTr("Your goals, %1").arg(root.presenter.goalCountText)

            RowLayout {
                width: parent.width
                PlainLabel {
                    Layout.fillWidth: true
                    text: qsTr("Your goals")
                    font: Theme.semibold(Theme.callout)
                    color: Theme.textPrimary
                }
                PlainLabel {
                    objectName: "goalCount"
                    text: root.presenter.goalCountText
                    font: Theme.footnote
                    color: Theme.textSecondary
                }
            }
        }
        ColumnLayout {
            objectName: "goalsContent"
            visible: root.expanded
            Layout.fillWidth: true
            Layout.topMargin: 14
            Layout.bottomMargin: 4
            spacing: 16

            PlainLabel {
                visible: root.presenter.compactGoals.count === 0
                Layout.fillWidth: true
                text: qsTr("Save a goal to make your next session easier to start.")
                wrapMode: Text.Wrap
                font: Theme.caption
                color: Theme.textSecondary
            }
            Repeater {
                model: root.presenter.compactGoals
                delegate: GoalProgressRow {
                    Layout.fillWidth: true
                }
            }
            TextLink {
                objectName: "manageGoals"
                text: qsTr("Manage all goals")
                font: Theme.medium(Theme.caption)
                color: Theme.accent
                onClicked: root.presenter.openGoals()
            }
        }
    }
}
