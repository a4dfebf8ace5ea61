import QtQuick
import QtQuick.Layouts
import Quillmark

// One goal in its current period: swatch, name, period, progress text, and a thin bar with the
// logged time in grey behind the goal's colour and a mark at the target. The presenter's goal rows
// give every value (DashboardPresenter.goalRoles).
ColumnLayout {
    id: root

    required property string goalId
    required property string name
    required property string colorHex
    required property string symbol
    required property color color
    required property string periodText
    required property string progressText
    required property real goalFill
    required property real loggedFill // negative: no logged bar (a count goal)
    required property bool hasMark

    spacing: 6

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        GoalSwatch {
            Layout.preferredWidth: 10
            Layout.preferredHeight: 10
            colorHex: root.colorHex
            symbol: root.symbol
        }
        PlainLabel {
            id: nameText
            // as wide as the name needs, narrower (elided) only when the row is short of room
            Layout.fillWidth: true
            Layout.maximumWidth: Math.ceil(nameWidth.advanceWidth) + 1
            text: root.name
            elide: Text.ElideRight
            font.family: Theme.callout.family
            font.pixelSize: Theme.callout.pixelSize
            font.weight: Font.DemiBold
            color: Theme.textPrimary
        }
        TextMetrics {
            id: nameWidth
            font: nameText.font
            text: root.name
        }
        PlainLabel {
            visible: root.periodText.length > 0
            text: root.periodText
            font: Theme.eyebrow
            color: Theme.textTertiary
        }
        Item {
            Layout.fillWidth: true
            Layout.minimumWidth: 4
        }
        PlainLabel {
            objectName: "goalProgressText"
            text: root.progressText
            font: Theme.caption
            color: Theme.textSecondary
        }
    }
    CapsuleBar {
        objectName: "goalProgressBar"
        Layout.fillWidth: true
        implicitHeight: 10
        barHeight: 6
        trackColor: Theme.stroke
        fraction: root.loggedFill >= 0 ? root.loggedFill : root.goalFill
        fillColor: root.loggedFill >= 0 ? Theme.idle : root.color
        secondFraction: root.goalFill
        secondFillColor: root.loggedFill >= 0 ? root.color : "transparent"
        markColor: root.hasMark ? Theme.textPrimary : "transparent"
        markWidth: 1.5
    }
}
