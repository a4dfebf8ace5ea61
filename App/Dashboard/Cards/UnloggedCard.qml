pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// "Unlogged work": stretches spent in a goal's apps with no session running, each with "Log it",
// which logs it as a session once; the row stays disabled until the next snapshot.
DashboardCard {
    id: root

    required property UnloggedListModel unlogged

    title: qsTr("Unlogged work")
    subtitle: qsTr("Time on a goal's apps with no session running")

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 0

        Repeater {
            model: root.unlogged
            delegate: ColumnLayout {
                id: row
                required property string candidateId
                required property string title
                required property string timesText
                required property string logItName
                required property var destinations
                required property string overflowText
                required property bool showsDivider
                required property bool pressed
                Layout.fillWidth: true
                spacing: 0

                RowLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    Layout.bottomMargin: 8
                    spacing: 16

                    RowLayout {
                        Layout.minimumWidth: root.unlogged.iconColumnWidth
                        spacing: 4
                        Repeater {
                            model: row.destinations
                            delegate: ActivityTargetIcon {
                                id: icon
                                required property var modelData
                                Layout.preferredWidth: 28
                                Layout.preferredHeight: 28
                                bundleId: modelData.bundleId
                                host: modelData.host
                                HoverHandler { id: iconHover }
                                PlainToolTip {
                                    visible: iconHover.hovered
                                    text: icon.modelData.label
                                }
                            }
                        }
                        PlainLabel {
                            visible: row.overflowText.length > 0
                            text: row.overflowText
                            font: Theme.caption
                            color: Theme.textSecondary
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: Theme.subtitleSpacing
                        PlainLabel {
                            objectName: "unloggedTitle"
                            Layout.fillWidth: true
                            text: row.title
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font.family: Theme.callout.family
                            font.pixelSize: Theme.callout.pixelSize
                            font.weight: Font.DemiBold
                            color: Theme.textPrimary
                        }
                        PlainLabel {
                            Layout.fillWidth: true
                            text: row.timesText
                            wrapMode: Text.WordWrap
                            font: Theme.caption
                            color: Theme.textSecondary
                        }
                    }
                    Rectangle {
                        objectName: "logItButton"
                        Layout.leftMargin: 8
                        implicitWidth: logIt.implicitWidth + 24
                        implicitHeight: logIt.implicitHeight + 12
                        radius: height / 2
                        color: Theme.green
                        enabled: !row.pressed
                        opacity: enabled ? 1 : 0.5
                        activeFocusOnTab: true
                        Accessible.role: Accessible.Button
                        Accessible.name: row.logItName
                        Accessible.onPressAction: root.unlogged.accept(row.candidateId)
                        Keys.onSpacePressed: root.unlogged.accept(row.candidateId)
                        Keys.onReturnPressed: root.unlogged.accept(row.candidateId)
                        PlainLabel {
                            id: logIt
                            anchors.centerIn: parent
                            text: qsTr("Log it")
                            font.family: Theme.caption.family
                            font.pixelSize: Theme.caption.pixelSize
                            font.weight: Font.DemiBold
                            color: Theme.greenInk
                        }
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: root.unlogged.accept(row.candidateId)
                        }
                        FocusRing {
                            radius: height / 2
                        }
                    }
                }
                Rectangle {
                    objectName: "unloggedDivider"
                    Layout.fillWidth: true
                    visible: row.showsDivider
                    implicitHeight: 1
                    color: Theme.stroke
                }
            }
        }
    }
}
