pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillmark

// "Today": five figure tiles with hairlines between them, and a thin bar of the focused share
// of the logged time (the rose part is logged time that was not focused).
DashboardCard {
    id: root

    required property TodayStripModel today

    title: qsTr("Today")
    subtitle: root.today.subtitle

    RowLayout {
        Layout.fillWidth: true
        spacing: 16

        Repeater {
            model: root.today.tiles
            delegate: RowLayout {
                id: tile
                required property string label
                required property string value
                required property color tileColor
                required property string detail
                required property int index
                objectName: "todayTile"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                spacing: 16
                Rectangle {
                    visible: tile.index > 0
                    Layout.alignment: Qt.AlignTop
                    implicitWidth: 1
                    implicitHeight: 36
                    color: Theme.stroke
                }
                DashboardStat {
                    Layout.alignment: Qt.AlignTop
                    label: tile.label
                    value: tile.value
                    color: tile.tileColor
                    detail: tile.detail
                }
            }
        }
    }
    CapsuleBar {
        objectName: "qualityBar"
        Layout.fillWidth: true
        implicitHeight: 4
        Accessible.ignored: true
        trackColor: root.today.barTrackColor
        fraction: root.today.barFraction
        fillColor: Theme.green
    }
}
