pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// Where the session's time went, one row per app or website, the largest first; five rows until
// the user asks for all.
ColumnLayout {
    id: root

    required property SessionAppListModel apps

    spacing: 12

    RowLayout {
        Layout.fillWidth: true
        PlainLabel {
            Layout.fillWidth: true
            text: qsTr("Apps & websites")
            font: Theme.headline
            color: Theme.textPrimary
        }
        PlainLabel {
            text: root.apps.countText
            font: Theme.caption
            color: Theme.textSecondary
        }
    }

    PlainLabel {
        visible: root.apps.isEmpty
        Layout.fillWidth: true
        Layout.topMargin: 8
        Layout.bottomMargin: 8
        text: qsTr("No app or website activity was recorded for this session.")
        font: Theme.body
        color: Theme.textSecondary
        wrapMode: Text.Wrap
    }

    Column {
        visible: !root.apps.isEmpty
        Layout.fillWidth: true

        Repeater {
            model: root.apps.shown
            delegate: Column {
                id: row
                required property string label
                required property string detailText
                required property string totalText
                required property double focusedFraction
                required property string hoverText
                required property string bundleId
                required property string host
                required property bool showsDivider

                width: parent.width

                Rectangle {
                    visible: row.showsDivider
                    x: 44
                    width: parent.width - 44
                    height: 1
                    color: Qt.rgba(Theme.stroke.r, Theme.stroke.g, Theme.stroke.b, 0.65)
                }
                // Placed by hand, not by layouts (five rows of three each): on whole pixels, as
                // the layouts placed them.
                Item {
                    width: parent.width
                    height: 50

                    ActivityTargetIcon {
                        y: 9
                        width: 32
                        height: 32
                        bundleId: row.bundleId
                        host: row.host
                    }
                    Column {
                        x: 44
                        y: Math.round((parent.height - height) / 2)
                        width: figures.x - 8 - 12 - x
                        spacing: 4
                        PlainLabel {
                            width: parent.width
                            text: row.label
                            font.pixelSize: Theme.callout.pixelSize
                            font.weight: Font.Medium
                            color: Theme.textPrimary
                            elide: Text.ElideRight
                        }
                        PlainLabel {
                            width: parent.width
                            text: row.detailText
                            font.pixelSize: Theme.eyebrow.pixelSize
                            color: Theme.textSecondary
                            elide: Text.ElideRight
                        }
                    }
                    Item {
                        id: figures
                        x: Math.round(parent.width - width)
                        y: Math.round((parent.height - height) / 2)
                        width: Math.max(total.implicitWidth, 76)
                        height: total.height + 7 + 3
                        PlainLabel {
                            id: total
                            x: Math.round(parent.width - width)
                            text: row.totalText
                            font: Theme.metricNumber
                            color: Theme.textPrimary
                        }
                        CapsuleBar {
                            y: Math.round(total.height + 7)
                            width: 76
                            height: 3
                            trackColor: Qt.rgba(Theme.drift.r, Theme.drift.g, Theme.drift.b, 0.65)
                            fraction: row.focusedFraction
                            fillColor: Theme.focused
                            Accessible.ignored: true
                        }
                    }
                }
                HoverHandler { id: rowHover }
                PlainToolTip {
                    visible: rowHover.hovered
                    text: row.hoverText
                }
            }
        }

        // Not a Button: its label would take the "&" of "apps & websites" for a mnemonic and hide it.
        TextLink {
            objectName: "appsToggle"
            visible: root.apps.shown.foldable
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: 8
            bottomPadding: 8
            text: root.apps.shown.toggleText
            font: Theme.caption
            color: Theme.focused
            onClicked: root.apps.shown.toggle()
        }
    }
}
