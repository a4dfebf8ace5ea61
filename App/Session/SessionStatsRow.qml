pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillmark

// Four tiles sharing the row equally: focused, drift, interruptions, best stretch. A tile is heard
// as one sentence ("Focused, 2 minutes").
RowLayout {
    id: root

    required property SessionReportModel model

    spacing: 8

    component Tile: RoundedBox {
        id: tile
        required property string label
        required property string value
        required property color valueColor

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: tileColumn.implicitHeight + 26
        radius: 9
        color: Theme.surface
        Accessible.role: Accessible.StaticText
        Accessible.name: DurationTexts.figure(tile.label, tile.value)

        Column {
            id: tileColumn
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            anchors.topMargin: 13
            spacing: 7
            PlainLabel {
                text: tile.label
                font: Theme.caption
                color: Theme.textSecondary
                Accessible.ignored: true
            }
            PlainLabel {
                text: tile.value
                font: Theme.statNumber
                color: tile.valueColor
                Accessible.ignored: true
            }
        }
    }

    Tile { label: qsTr("Focused"); value: root.model.focusedText; valueColor: Theme.focused }
    Tile { label: qsTr("Drift"); value: root.model.driftText; valueColor: Theme.driftText }
    Tile { label: qsTr("Interruptions"); value: root.model.interruptionsText; valueColor: Theme.textPrimary }
    Tile { label: qsTr("Best stretch"); value: root.model.bestStretchText; valueColor: Theme.textPrimary }
}
