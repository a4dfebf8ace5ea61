pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quillmark

// The icons of the distinct apps and websites of a session's timeline, then "+N" for the rest.
Row {
    id: root

    required property var segments
    property int limit: 4

    spacing: 4
    Accessible.role: Accessible.StaticText
    Accessible.name: strip.accessibleLabel

    ActivityIconStripModel {
        id: strip
        // segments pass through QML as they are; the linter cannot see their C++ type (its
        // category is named differently from Qt 6.4 to 6.8, so the directive names none)
        segments: root.segments // qmllint disable
        limit: root.limit
    }

    Repeater {
        model: strip.shownTargets
        delegate: ActivityTargetIcon {
            id: icon
            required property var modelData
            // a delegate loses its parent before it goes, as when the app quits with windows open
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            width: 24
            height: 24
            bundleId: modelData.bundleId
            host: modelData.host
            HoverHandler { id: hover }
            PlainToolTip {
                visible: hover.hovered
                text: icon.modelData.label
            }
        }
    }
    PlainLabel {
        anchors.verticalCenter: parent.verticalCenter
        visible: strip.overflowText.length > 0
        text: strip.overflowText
        font.pixelSize: Theme.eyebrow.pixelSize
        color: Theme.textSecondary
        HoverHandler { id: overflowHover }
        PlainToolTip {
            visible: overflowHover.hovered
            text: strip.overflowToolTip
        }
    }
}
