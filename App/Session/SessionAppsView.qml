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
                RowLayout {
                    width: parent.width
                    height: 50
                    spacing: 12

                    ActivityTargetIcon {
                        Layout.preferredWidth: 32
                        Layout.preferredHeight: 32
                        bundleId: row.bundleId
                        host: row.host
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 4
                        PlainLabel {
                            Layout.fillWidth: true
                            text: row.label
                            font.pixelSize: Theme.callout.pixelSize
                            font.weight: Font.Medium
                            color: Theme.textPrimary
                            elide: Text.ElideRight
                        }
                        PlainLabel {
                            Layout.fillWidth: true
                            text: row.detailText
                            font.pixelSize: Theme.eyebrow.pixelSize
                            color: Theme.textSecondary
                            elide: Text.ElideRight
                        }
                    }
                    ColumnLayout {
                        Layout.leftMargin: 8
                        spacing: 7
                        PlainLabel {
                            Layout.alignment: Qt.AlignRight
                            text: row.totalText
                            font: Theme.metricNumber
                            color: Theme.textPrimary
                        }
                        CapsuleBar {
                            Layout.preferredWidth: 76
                            Layout.preferredHeight: 3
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
