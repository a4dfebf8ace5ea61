pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// Every finished session of the shown day, newest first; a row opens its session. The rows are a
// list a screen reader counts ("2 of 3"): each row is a list item, every row is made, and the
// scroll bar stands beside the list rather than among its rows.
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
    Item {
        id: frame

        Layout.fillWidth: true
        Layout.preferredHeight: root.cargo.dayListHeight

        ListView {
            id: list

            readonly property int rowHeight: 45

            objectName: "dayList"
            anchors.fill: parent
            clip: true
            spacing: 2
            // a day holds a few dozen sessions at most
            cacheBuffer: Math.max(count * (rowHeight + spacing), 0)
            model: root.cargo.dayList
            Accessible.role: Accessible.List
            Accessible.name: root.cargo.dayListTitle
            ScrollBar.vertical: bar
            delegate: ItemDelegate {
                id: row

                required property string sessionId
                required property string title
                required property string startTime
                required property string coins
                required property double quality
                required property string summary

                width: ListView.view.width
                height: list.rowHeight
                // a list item takes no keyboard by default; each row is a Tab stop, as a button is
                focusPolicy: Qt.TabFocus
                // the focus ring goes round the row, clear of its cube and coins
                leftPadding: 8
                rightPadding: 8
                PlainToolTip {
                    visible: row.hovered
                    text: row.summary
                }
                // two sessions alike are told apart by their start; the summary, which holds
                // the title, goes in last, so a "%1" typed in it is not filled in
                Accessibility.name: qsTr("%2, %1").arg(startTime).arg(summary)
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
        ScrollBar {
            id: bar
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            policy: ScrollBar.AsNeeded
        }
    }
}
