pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillmark

// "This week": one column of cubes per day, the week's summary at the right of the title, and the
// legend below. A cube's click asks the wall model for its session's report.
DashboardCard {
    id: root

    required property WallDayListModel wall

    title: qsTr("This week")
    trailing: PlainLabel {
        objectName: "wallSummary"
        text: root.wall.summaryText
        font: Theme.caption
        color: Theme.textSecondary
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 8
        spacing: 6

        Repeater {
            model: root.wall
            delegate: WallColumn {
                wall: root.wall
            }
        }
    }
    RowLayout {
        spacing: Theme.legendSpacing

        CardLegendKey {
            swatch: Theme.wallTodayTop
            label: qsTr("today")
        }
        CardLegendKey {
            swatch: Theme.wallEarlierTop
            label: qsTr("earlier this week")
        }
        PlainLabel {
            Layout.fillWidth: true
            text: qsTr("Hover a cube for its session. Click to open it.")
            elide: Text.ElideRight
            font: Theme.caption
            color: Theme.textTertiary
        }
    }
}
