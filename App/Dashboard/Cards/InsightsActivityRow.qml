import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// One app or website of the apps and websites card: icon, name and kind, focused, drift and total
// time with a bar against the card's largest total; highlighted under the pointer.
Rectangle {
    id: root

    required property string activityId
    required property string label
    required property string bundleId
    required property string host
    required property string caption
    required property string focusedText
    required property string driftText
    required property color driftColor
    required property string totalText
    required property real barWidth
    required property string toolTip

    implicitHeight: 55
    radius: 8
    color: hover.hovered ? Qt.rgba(Theme.background.r, Theme.background.g, Theme.background.b, 0.6) : "transparent"

    HoverHandler {
        id: hover
    }
    PlainToolTip {
        visible: hover.hovered
        text: root.toolTip
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 20

        ActivityNameCell {
            Layout.fillWidth: true
            spacing: 11
            iconSize: 30
            bundleId: root.bundleId
            host: root.host
            label: root.label
            caption: root.caption
        }
        PlainLabel {
            Layout.preferredWidth: 72
            horizontalAlignment: Text.AlignRight
            text: root.focusedText
            font.family: Theme.metricNumber.family
            font.pixelSize: Theme.callout.pixelSize
            color: Theme.green
        }
        PlainLabel {
            Layout.preferredWidth: 72
            horizontalAlignment: Text.AlignRight
            text: root.driftText
            font.family: Theme.metricNumber.family
            font.pixelSize: Theme.callout.pixelSize
            color: root.driftColor
        }
        ColumnLayout {
            Layout.preferredWidth: 72
            spacing: 6
            PlainLabel {
                Layout.alignment: Qt.AlignRight
                text: root.totalText
                font.family: Theme.metricNumber.family
                font.pixelSize: Theme.callout.pixelSize
                font.weight: Font.DemiBold
                color: Theme.textPrimary
            }
            Rectangle {
                objectName: "totalBar"
                Layout.alignment: Qt.AlignRight
                implicitWidth: 60
                implicitHeight: 3
                radius: 1.5
                color: Theme.stroke
                Rectangle {
                    objectName: "totalBarFill"
                    width: root.barWidth
                    height: 3
                    radius: 1.5
                    color: Qt.rgba(Theme.textSecondary.r, Theme.textSecondary.g, Theme.textSecondary.b, 0.65)
                }
            }
        }
    }
}
