pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// Every finished session of the shown day, newest first; a row opens its session.
ColumnLayout {
    id: root

    required property DailyShipViewModel cargo
    required property color textColor
    required property color greyColor
    required property color goldColor

    signal openSession(string sessionId)

    spacing: 12

    PlainLabel {
        text: root.cargo.dayListTitle
        font: Theme.semibold(Theme.body)
        color: root.textColor
    }
    PlainLabel {
        text: root.cargo.dayListSummary
        font: Theme.footnote
        color: root.goldColor
    }
    ListView {
        objectName: "dayList"
        Layout.fillWidth: true
        Layout.preferredHeight: root.cargo.dayListHeight
        clip: true
        spacing: 2
        model: root.cargo.dayList
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
        delegate: AbstractButton {
            id: row

            required property string sessionId
            required property string title
            required property string startTime
            required property string coins
            required property double quality
            required property string summary

            width: ListView.view.width
            height: 45
            // the focus ring goes round the row, clear of its cube and coins
            leftPadding: 8
            rightPadding: 8
            PlainToolTip {
                visible: row.hovered
                text: row.summary
            }
            // two sessions alike are told apart by their start
            Accessibility.name: qsTr("%1, %2").arg(summary).arg(startTime)
            onClicked: root.openSession(sessionId)
            background: null
            FocusRing {
                radius: 6
            }
            contentItem: RowLayout {
                spacing: 10
                ShipCargoCubeItem {
                    Layout.preferredWidth: 25
                    Layout.preferredHeight: 29
                    quality: row.quality
                    Accessible.ignored: true
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 3
                    PlainLabel {
                        Layout.fillWidth: true
                        text: row.title
                        font: Theme.caption
                        color: root.textColor
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    PlainLabel {
                        text: row.startTime
                        font.pixelSize: Theme.eyebrow.pixelSize
                        color: root.greyColor
                    }
                }
                PlainLabel {
                    text: row.coins
                    font: Theme.caption
                    color: root.goldColor
                }
            }
        }
    }
}
