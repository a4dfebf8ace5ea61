pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quillmark

// "Your session, at a glance": the clock axis, the track of bars and the legend. The fills are
// painted; each bar wide enough to point at gets an item for its icon, label and tooltip.
Rectangle {
    id: root

    required property SessionReportModel model

    implicitHeight: content.height + 2 * Theme.groupPadding
    radius: Theme.groupRadius
    color: Theme.surface

    // Placed by hand, not by layouts: the track has its width as it is made, so its bars are
    // made once, and the heading's two texts are centred on whole pixels as a row layout does.
    Column {
        id: content
        x: Theme.groupPadding
        y: Theme.groupPadding
        width: root.width - 2 * Theme.groupPadding
        spacing: 12

        Item {
            width: parent.width
            height: Math.max(heading.height, total.height)
            PlainLabel {
                id: heading
                y: Math.round((parent.height - height) / 2)
                width: total.x - 5
                text: qsTr("Your session, at a glance")
                font: Theme.headline
                color: Theme.textPrimary
            }
            PlainLabel {
                id: total
                x: Math.round(parent.width - width)
                y: Math.round((parent.height - height) / 2)
                text: root.model.totalText
                font: Theme.caption
                color: Theme.textSecondary
            }
        }

        Item {
            id: axis
            width: parent.width
            height: 12
            Repeater {
                model: root.model.tickLabels
                delegate: PlainLabel {
                    required property int index
                    required property string modelData
                    x: root.model.tickLabelX(index, axis.width, implicitWidth)
                    text: modelData
                    font.pixelSize: Theme.eyebrow.pixelSize
                    color: Theme.textSecondary
                }
            }
        }

        SessionTrack {
            id: track
            width: parent.width
            height: 32
            // segments pass through QML as they are; the linter cannot see their C++ type (its
            // category is named differently from Qt 6.4 to 6.8, so the directive names none)
            segments: root.model.segments // qmllint disable
            Component.onCompleted: root.model.bars.trackWidth = Qt.binding(() => track.width)

            Repeater {
                model: root.model.bars
                delegate: Item {
                    id: bar
                    required property double barX
                    required property double barWidth
                    required property bool showsIcon
                    required property bool showsLabel
                    required property string label
                    required property color labelColor
                    required property string hoverText
                    required property string bundleId
                    required property string host
                    required property bool isIdle

                    x: barX
                    width: barWidth
                    height: track.height
                    clip: true
                    Accessible.role: Accessible.StaticText
                    Accessible.name: bar.hoverText

                    Row {
                        visible: bar.showsIcon
                        anchors.verticalCenter: parent.verticalCenter
                        leftPadding: 5
                        rightPadding: 5
                        spacing: 5
                        ActivityTargetIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 18
                            height: 18
                            bundleId: bar.bundleId
                            host: bar.host
                            isIdle: bar.isIdle
                        }
                        PlainLabel {
                            visible: bar.showsLabel
                            width: bar.width - 33
                            anchors.verticalCenter: parent.verticalCenter
                            text: bar.label
                            font: Theme.semibold(Theme.eyebrow)
                            color: bar.labelColor
                            elide: Text.ElideRight
                        }
                    }
                    HoverHandler { id: barHover }
                    PlainToolTip {
                        visible: barHover.hovered
                        text: bar.hoverText
                    }
                }
            }
        }

        Row {
            spacing: Theme.legendSpacing
            Repeater {
                model: [
                    { label: qsTr("Focused"), color: Theme.focused, help: qsTr("Matched this session’s allowed apps and websites") },
                    { label: qsTr("Drift"), color: Theme.drift, help: qsTr("Time outside this session’s allowed apps and websites") },
                    { label: qsTr("Away"), color: Theme.idle, help: qsTr("Away or untracked time, excluded from focus quality") }
                ]
                delegate: Row {
                    id: legendItem
                    required property var modelData
                    spacing: 6
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 6
                        height: 6
                        radius: 3
                        color: legendItem.modelData.color
                    }
                    PlainLabel {
                        text: legendItem.modelData.label
                        font: Theme.footnote
                        color: Theme.textSecondary
                    }
                    HoverHandler { id: legendHover }
                    PlainToolTip {
                        visible: legendHover.hovered
                        text: legendItem.modelData.help
                    }
                }
            }
        }
    }
}
