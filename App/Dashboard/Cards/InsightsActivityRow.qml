import QtQuick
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

    // Placed by hand, not by layouts (the first frame waits for seven rows of four layouts each):
    // the name takes what the three figure columns of 72 leave, 20 apart and 10 from each edge,
    // and every part is centred on whole pixels, as the column header's layout places its titles.
    ActivityTargetIcon {
        id: icon
        x: 10
        y: Math.round((root.height - height) / 2)
        width: 30
        height: 30
        bundleId: root.bundleId
        host: root.host
    }
    PlainLabel {
        id: name
        objectName: "activityName"
        x: icon.x + icon.width + 11
        y: Math.round((root.height - height - 4 - kind.height) / 2)
        width: Math.max(0, focused.x - 20 - x)
        text: root.label
        elide: Text.ElideRight
        maximumLineCount: 1
        font.family: Theme.callout.family
        font.pixelSize: Theme.callout.pixelSize
        font.weight: Font.Medium
        color: Theme.textPrimary
    }
    PlainLabel {
        id: kind
        objectName: "activityKind"
        x: name.x
        y: name.y + name.height + 4
        width: name.width
        text: root.caption
        elide: Text.ElideRight
        font.family: Theme.eyebrow.family
        font.pixelSize: Theme.eyebrow.pixelSize
        color: Theme.textSecondary
    }
    PlainLabel {
        id: focused
        objectName: "activityFocused"
        x: drift.x - 20 - width
        y: Math.round((root.height - height) / 2)
        width: 72
        horizontalAlignment: Text.AlignRight
        text: root.focusedText
        font.family: Theme.metricNumber.family
        font.pixelSize: Theme.callout.pixelSize
        color: Theme.green
    }
    PlainLabel {
        id: drift
        objectName: "activityDrift"
        x: total.x - 20 - width
        y: Math.round((root.height - height) / 2)
        width: 72
        horizontalAlignment: Text.AlignRight
        text: root.driftText
        font.family: Theme.metricNumber.family
        font.pixelSize: Theme.callout.pixelSize
        color: root.driftColor
    }
    Item {
        id: total
        x: root.width - 10 - width
        y: Math.round((root.height - height) / 2)
        width: 72
        height: totalText.height + 6 + 3
        PlainLabel {
            id: totalText
            objectName: "activityTotal"
            x: Math.round(parent.width - width)
            width: Math.min(implicitWidth, parent.width)
            text: root.totalText
            font.family: Theme.metricNumber.family
            font.pixelSize: Theme.callout.pixelSize
            font.weight: Font.DemiBold
            color: Theme.textPrimary
        }
        Rectangle {
            objectName: "totalBar"
            x: parent.width - width
            y: totalText.height + 6
            width: 60
            height: 3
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
