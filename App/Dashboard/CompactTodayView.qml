import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// Today in the compact dashboard: the date, focused time, quality and sessions, a thin bar of
// focused against logged time, the logged and drift time, and a note while a session runs.
Rectangle {
    id: root

    required property CompactTodayModel model

    implicitHeight: column.implicitHeight + 28
    radius: Theme.cardRadius
    color: Theme.surface
    border.width: 1
    border.color: Qt.rgba(Theme.stroke.r, Theme.stroke.g, Theme.stroke.b, 0.8)

    component Figure: ColumnLayout {
        id: figure
        required property string value
        required property string label
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: 6
        PlainLabel {
            text: figure.value
            font: Theme.figureNumber
            color: Theme.textPrimary
        }
        PlainLabel {
            Layout.fillWidth: true
            text: figure.label
            elide: Text.ElideRight
            font: Theme.footnote
            color: Theme.textSecondary
        }
    }
    component Divider: Rectangle {
        implicitWidth: 1
        implicitHeight: 36
        color: Theme.stroke
    }

    ColumnLayout {
        id: column
        x: Theme.panelPadding
        y: Theme.panelPadding
        width: parent.width - 2 * Theme.panelPadding
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            PlainLabel {
                objectName: "todayTitle"
                Layout.alignment: Qt.AlignBaseline
                text: qsTr("Today")
                font: Theme.panelTitle
                color: Theme.textPrimary
            }
            Item { Layout.fillWidth: true }
            PlainLabel {
                objectName: "todayDate"
                Layout.alignment: Qt.AlignBaseline
                text: root.model.dateText
                font: Theme.footnote
                color: Theme.textSecondary
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 22
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                spacing: 3
                PlainLabel {
                    objectName: "focusedTime"
                    text: root.model.focusedText
                    font.family: Theme.displayNumber.family
                    font.pixelSize: Theme.largeNumber.pixelSize
                    font.weight: Font.DemiBold
                    font.letterSpacing: -1
                    color: Theme.accent
                }
                PlainLabel {
                    Layout.fillWidth: true
                    text: qsTr("Focused time")
                    font: Theme.footnote
                    color: Theme.textSecondary
                }
            }
            Divider {}
            Figure {
                objectName: "quality"
                value: root.model.qualityText
                label: qsTr("Focus quality")
                PlainToolTip {
                    visible: qualityHover.hovered
                    text: qsTr("Focused time divided by logged time. Away time is excluded.")
                }
                HoverHandler { id: qualityHover }
            }
            Divider {}
            Figure {
                objectName: "sessions"
                value: root.model.sessionsText
                label: qsTr("Sessions")
            }
        }
        CapsuleBar {
            objectName: "todayBar"
            Layout.fillWidth: true
            implicitHeight: 3
            Accessible.ignored: true
            trackColor: Theme.stroke
            fraction: root.model.hasLogged ? 1 : 0
            fillColor: root.model.hasLogged ? Qt.rgba(Theme.drift.r, Theme.drift.g, Theme.drift.b, 0.55) : "transparent"
            secondFraction: root.model.focusedShare
            secondFillColor: root.model.hasLogged ? Theme.accent : "transparent"
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            RowLayout {
                spacing: 4
                SymbolIcon {
                    Layout.preferredWidth: 10
                    Layout.preferredHeight: 10
                    name: "clock"
                    color: Theme.textSecondary
                }
                PlainLabel {
                    text: root.model.loggedText
                    font.family: Theme.eyebrow.family
                    font.pixelSize: Theme.eyebrow.pixelSize
                    color: Theme.textSecondary
                }
            }
            Rectangle {
                implicitWidth: 4
                implicitHeight: 4
                radius: 2
                color: Theme.driftText
            }
            PlainLabel {
                text: root.model.driftText
                font.family: Theme.eyebrow.family
                font.pixelSize: Theme.eyebrow.pixelSize
                color: Theme.textSecondary
            }
            Item { Layout.fillWidth: true }
            RowLayout {
                objectName: "sessionInProgress"
                visible: root.model.showsRunning
                spacing: 4
                PlainToolTip {
                    visible: runningHover.hovered
                    text: qsTr("Today’s totals update when this session ends.")
                }
                HoverHandler { id: runningHover }
                Rectangle {
                    implicitWidth: 4
                    implicitHeight: 4
                    radius: 2
                    color: Theme.accent
                }
                PlainLabel {
                    text: qsTr("Session in progress")
                    font.family: Theme.eyebrow.family
                    font.pixelSize: Theme.eyebrow.pixelSize
                    color: Theme.accent
                }
            }
        }
    }
}
