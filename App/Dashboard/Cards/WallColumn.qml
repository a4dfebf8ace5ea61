pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// One day of the wall: its cubes stacked from the bottom (a later cube covers the one below and
// takes the clicks where they overlap, as drawn), or five dots; the focused time; the weekday.
ColumnLayout {
    id: root

    required property WallDayListModel wall
    required property string dayKey
    required property bool isToday
    required property bool hasSessions
    required property string focusedText
    required property string labelText
    required property var cubes

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    spacing: 6

    Item {
        id: area
        objectName: "cubeArea"
        Layout.fillWidth: true
        implicitHeight: root.wall.cubeAreaHeight

        Repeater {
            model: root.cubes
            delegate: IsoCube {
                id: cube
                required property var modelData
                objectName: "cube"
                x: (area.width - width) / 2
                y: area.height - height - modelData.lift
                width: root.wall.cubeWidth
                height: root.wall.cubeHeight
                isToday: root.isToday

                MouseArea {
                    id: hit
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.wall.open(cube.modelData.sessionId)
                }
                PlainToolTip {
                    visible: hit.containsMouse
                    text: cube.modelData.helpText
                }
            }
        }
        Row {
            visible: !root.hasSessions
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 4
            spacing: 3
            Repeater {
                model: 5
                delegate: Rectangle {
                    width: 2
                    height: 2
                    radius: 1
                    color: Theme.stroke
                }
            }
        }
    }
    PlainLabel {
        objectName: "dayFocused"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: root.focusedText
        elide: Text.ElideRight
        font: Theme.metricNumber
        color: root.hasSessions ? Theme.textPrimary : Theme.textTertiary
    }
    PlainLabel {
        objectName: "dayLabel"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: root.labelText
        elide: Text.ElideRight
        font: Theme.eyebrow
        color: root.isToday ? Theme.green : Theme.textTertiary
    }
}
