import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// One entry of the activity receipt: a slice of the receipt's card, so consecutive rows read as
// one card under its label.
Item {
    id: root

    required property string name
    required property string timesText
    required property string badgeText
    required property color badgeColor
    required property color badgeFillColor
    required property string lengthText
    required property color lengthColor
    required property string lengthHelp
    required property string bundleId
    required property string host
    required property bool isIdle
    required property bool showsSeparator

    implicitHeight: 50

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: Theme.narrowPageMargin
        anchors.rightMargin: Theme.narrowPageMargin
        color: Theme.surface

        Rectangle {
            visible: root.showsSeparator
            x: Theme.groupPadding + 42
            width: parent.width - x - Theme.groupPadding
            height: 1
            color: Qt.rgba(Theme.stroke.r, Theme.stroke.g, Theme.stroke.b, 0.6)
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.groupPadding
            anchors.rightMargin: Theme.groupPadding
            spacing: 12

            ActivityTargetIcon {
                Layout.preferredWidth: 30
                Layout.preferredHeight: 30
                bundleId: root.bundleId
                host: root.host
                isIdle: root.isIdle
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4
                PlainLabel {
                    Layout.fillWidth: true
                    text: root.name
                    font.pixelSize: Theme.callout.pixelSize
                    font.weight: Font.Medium
                    color: Theme.textPrimary
                    elide: Text.ElideRight
                }
                PlainLabel {
                    text: root.timesText
                    font.family: Theme.metricNumber.family
                    font.pixelSize: Theme.eyebrow.pixelSize
                    color: Theme.textSecondary
                }
            }
            Rectangle {
                Layout.leftMargin: 4
                implicitWidth: badge.implicitWidth + 14
                implicitHeight: badge.implicitHeight + 8
                radius: height / 2
                color: root.badgeFillColor
                PlainLabel {
                    id: badge
                    anchors.centerIn: parent
                    text: root.badgeText
                    font: Theme.medium(Theme.eyebrow)
                    color: root.badgeColor
                }
            }
            PlainLabel {
                Layout.preferredWidth: 52
                horizontalAlignment: Text.AlignRight
                text: root.lengthText
                font.family: Theme.metricNumber.family
                font.pixelSize: Theme.callout.pixelSize
                font.weight: Font.DemiBold
                color: root.lengthColor
                HoverHandler { id: lengthHover }
                PlainToolTip {
                    visible: lengthHover.hovered
                    text: root.lengthHelp
                }
            }
        }
    }
}
