import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// One recent session of the compact dashboard: its goal's colour, title and start, the apps of
// its timeline over a thin strip, and its focused time. The whole row opens the session.
AbstractButton {
    id: root

    required property string sessionId
    required property string title
    required property color barColor
    required property string startText
    required property string focusedText
    required property var segments
    required property bool showsRule

    readonly property bool hovering: hovered

    focusPolicy: Qt.TabFocus
    implicitHeight: row.implicitHeight + 16
    // two sessions of one title are told apart by their start; the title goes in last, so a
    // "%1" typed in it is not filled in
    Accessibility.name: qsTr("%2, %1").arg(startText).arg(title)
    Accessible.description: qsTr("Open session details")
    background: Rectangle {
        radius: 7
        color: root.hovering || root.visualFocus ? Theme.surface : "transparent"
    }
    contentItem: Item {}
    FocusRing {
        radius: 7
    }

    RowLayout {
        id: row
        x: 5
        y: 8
        width: parent.width - 10
        spacing: 12

        Rectangle {
            implicitWidth: 3
            implicitHeight: 27
            radius: 2
            color: root.barColor
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            PlainLabel {
                objectName: "sessionTitle"
                Layout.fillWidth: true
                text: root.title
                elide: Text.ElideRight
                maximumLineCount: 1
                font: Theme.medium(Theme.caption)
                color: Theme.textPrimary
            }
            PlainLabel {
                Layout.fillWidth: true
                text: root.startText
                elide: Text.ElideRight
                font.family: Theme.eyebrow.family
                font.pixelSize: Theme.eyebrow.pixelSize
                color: Theme.textSecondary
            }
        }
        ColumnLayout {
            Layout.preferredWidth: 82
            Layout.maximumWidth: 82
            spacing: 6
            ActivityIconStrip {
                Layout.alignment: Qt.AlignHCenter
                segments: root.segments
                limit: 2
            }
            TimelineStrip {
                Layout.fillWidth: true
                implicitHeight: 3
                // segments pass through QML as they are; the linter cannot see their C++ type (its
                // category is named differently from Qt 6.4 to 6.8, so the directive names none)
                segments: root.segments // qmllint disable
                Accessible.ignored: true
            }
        }
        ColumnLayout {
            Layout.preferredWidth: 62
            Layout.maximumWidth: 62
            spacing: 3
            PlainLabel {
                Layout.alignment: Qt.AlignRight
                text: root.focusedText
                font.family: Theme.metricNumber.family
                font.pixelSize: Theme.callout.pixelSize
                font.weight: Font.DemiBold
                color: Theme.textPrimary
            }
            PlainLabel {
                Layout.alignment: Qt.AlignRight
                text: qsTr("focused")
                font.family: Theme.eyebrow.family
                font.pixelSize: Theme.eyebrow.pixelSize
                color: Theme.textSecondary
            }
        }
        SymbolIcon {
            Layout.preferredWidth: 8
            Layout.preferredHeight: 8
            name: "chevron.right"
            color: Theme.textSecondary
        }
    }
    Rectangle {
        visible: root.showsRule
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Qt.rgba(Theme.stroke.r, Theme.stroke.g, Theme.stroke.b, 0.6)
    }
}
