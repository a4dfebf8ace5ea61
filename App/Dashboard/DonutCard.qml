pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillmark

// "Time by category": a ring of the range's tracked time by bucket with the total in its middle,
// and the list of buckets with duration and share; five until the user asks for all.
DashboardCard {
    id: root

    required property DonutCardModel model

    title: qsTr("Time by category")
    subtitle: model.subtitle

    PlainLabel {
        objectName: "nothingTracked"
        visible: !root.model.hasTime
        Layout.fillWidth: true
        text: qsTr("Nothing tracked in this range yet.")
        wrapMode: Text.Wrap
        font: Theme.caption
        color: Theme.textSecondary
    }
    RowLayout {
        objectName: "donutRow"
        visible: root.model.hasTime
        Layout.fillWidth: true
        spacing: 20

        DonutChart {
            objectName: "donutChart"
            Layout.preferredWidth: 100
            Layout.preferredHeight: 100
            Layout.alignment: Qt.AlignVCenter
            slices: root.model.chartSlices
            lineWidth: 10

            Column {
                anchors.centerIn: parent
                PlainLabel {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.model.trackedText
                    font: Theme.metricNumber
                    color: Theme.textPrimary
                }
                PlainLabel {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("TRACKED")
                    font: Theme.eyebrow
                    color: Theme.textTertiary
                }
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 6

            Repeater {
                model: root.model.shownSlices
                delegate: RowLayout {
                    id: slice
                    required property string bucket
                    required property string label
                    required property color color
                    required property string symbol
                    required property string durationText
                    required property string shareText

                    Layout.fillWidth: true
                    spacing: 8

                    Rectangle {
                        implicitWidth: 24
                        implicitHeight: 24
                        radius: 6
                        color: Qt.rgba(slice.color.r, slice.color.g, slice.color.b, 0.1)
                        SymbolIcon {
                            anchors.centerIn: parent
                            width: 12
                            height: 12
                            name: slice.symbol
                            color: slice.color
                        }
                    }
                    PlainLabel {
                        Layout.fillWidth: true
                        text: slice.label
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font: Theme.callout
                        color: Theme.textPrimary
                    }
                    PlainLabel {
                        Layout.leftMargin: 4
                        text: slice.durationText
                        font: Theme.caption
                        color: Theme.textSecondary
                    }
                    PlainLabel {
                        Layout.preferredWidth: 34
                        horizontalAlignment: Text.AlignRight
                        text: slice.shareText
                        font.family: Theme.caption.family
                        font.pixelSize: Theme.caption.pixelSize
                        font.weight: Font.DemiBold
                        color: Theme.textSecondary
                    }
                }
            }
            CardFoldLink {
                objectName: "donutToggle"
                fold: root.model.shownSlices
                showLessName: qsTr("Show less, categories")
                color: Theme.accent
            }
        }
    }
}
