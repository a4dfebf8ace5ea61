import QtQuick
import QtQuick.Layouts
import Quillmark

// One recent session: title, goal dot, start and "logged after" tag; the apps it used; its
// timeline; focused time and share; a chevron. The whole row, gaps included, is one button; the
// divider below it belongs to the list's order.
ColumnLayout {
    id: root

    required property string title
    required property bool hasGoal
    required property color goalColor
    required property string startText
    required property bool loggedAfter
    required property string focusedText
    required property string percentText
    required property var segments
    required property bool showsDivider
    /** The title block's width, the same in every row of the list. */
    property real titleWidth: 180
    /** What the title block needs to show the start and the tag whole. */
    readonly property real metaWidth: Math.ceil(meta.implicitWidth)

    signal open()

    spacing: 0

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: content.implicitHeight + 22
        objectName: "recentButton"
        radius: 8
        color: hover.hovered ? Theme.background : "transparent"
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        // two sessions of one title are told apart by their start; the title goes in last, so
        // a "%1" typed in it is not filled in
        Accessible.name: qsTr("%2, %1").arg(root.startText).arg(root.title)
        Accessible.description: qsTr("Open the session report")
        Accessible.onPressAction: root.open()
        Keys.onSpacePressed: root.open()
        Keys.onReturnPressed: root.open()

        HoverHandler {
            id: hover
        }
        FocusRing {
            radius: 8
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: root.open()
        }

        RowLayout {
            id: content
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 16

            ColumnLayout {
                Layout.preferredWidth: root.titleWidth
                Layout.maximumWidth: root.titleWidth
                spacing: Theme.subtitleSpacing
                PlainLabel {
                    objectName: "recentTitle"
                    Layout.fillWidth: true
                    text: root.title
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.family: Theme.callout.family
                    font.pixelSize: Theme.callout.pixelSize
                    font.weight: Font.DemiBold
                    color: Theme.textPrimary
                }
                RowLayout {
                    id: meta
                    spacing: 6
                    Rectangle {
                        visible: root.hasGoal
                        implicitWidth: 6
                        implicitHeight: 6
                        radius: 3
                        color: root.goalColor
                    }
                    PlainLabel {
                        objectName: "recentStart"
                        text: root.startText
                        font: Theme.caption
                        color: Theme.textSecondary
                    }
                    PlainLabel {
                        objectName: "loggedAfterTag"
                        visible: root.loggedAfter
                        text: qsTr("logged after")
                        font.family: Theme.eyebrow.family
                        font.pixelSize: Theme.eyebrow.pixelSize
                        font.weight: Theme.eyebrow.weight
                        font.capitalization: Font.AllUppercase
                        color: Theme.textTertiary
                    }
                }
            }
            ActivityIconStrip {
                objectName: "recentApps"
                Layout.preferredWidth: 110
                Layout.maximumWidth: 110
                segments: root.segments
                limit: 3
            }
            TimelineStrip {
                Layout.fillWidth: true
                Layout.preferredHeight: 4
                // segments pass through QML as they are; the linter cannot see their C++ type (its
                // category is named differently from Qt 6.4 to 6.8, so the directive names none)
                segments: root.segments // qmllint disable
            }
            ColumnLayout {
                Layout.preferredWidth: 92
                Layout.maximumWidth: 92
                spacing: 2
                PlainLabel {
                    Layout.alignment: Qt.AlignRight
                    text: root.focusedText
                    font: Theme.metricNumber
                    color: Theme.textPrimary
                }
                PlainLabel {
                    Layout.alignment: Qt.AlignRight
                    text: root.percentText
                    font: Theme.caption
                    color: Theme.textSecondary
                }
            }
            SymbolIcon {
                implicitWidth: 9
                implicitHeight: 9
                name: "chevron.right"
                color: Theme.textSecondary
            }
        }
    }
    Rectangle {
        objectName: "recentDivider"
        Layout.fillWidth: true
        visible: root.showsDivider
        implicitHeight: 1
        color: Theme.stroke
    }
}
