pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillmark

// "Performance score": the latest index and its change over the range, the range's scores as a
// sparkline, and how today's points are made up, disclosed on request.
DashboardCard {
    id: root

    required property ScoreCardModel score

    title: qsTr("Performance score")
    subtitle: qsTr("Long-term attention quality")
    fillsHeight: true
    trailing: Text {
        objectName: "scoreChange"
        visible: text.length > 0
        text: root.score.changeText
        textFormat: Text.PlainText
        font.family: Theme.caption.family
        font.pixelSize: Theme.caption.pixelSize
        font.weight: Font.DemiBold
        color: root.score.changeColor
    }

    RowLayout {
        spacing: 8
        Text {
            id: value
            objectName: "scoreValue"
            Layout.alignment: Qt.AlignBaseline
            text: root.score.scoreText
            textFormat: Text.PlainText
            font: Theme.displayNumber
            color: Theme.textPrimary
        }
        Text {
            Layout.alignment: Qt.AlignBaseline
            text: qsTr("index, 30 day average")
            textFormat: Text.PlainText
            font: Theme.caption
            color: Theme.textSecondary
        }
    }
    Sparkline {
        objectName: "sparkline"
        Layout.fillWidth: true
        Layout.preferredHeight: 64
        values: root.score.values
        color: Theme.green
    }
    Text {
        objectName: "noContribution"
        Layout.fillWidth: true
        visible: !root.score.hasBreakdown
        text: qsTr("No sessions today yet, so no contribution to the index.")
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font: Theme.caption
        color: Theme.textSecondary
    }
    ColumnLayout {
        Layout.fillWidth: true
        visible: root.score.hasBreakdown
        spacing: 0

        Collapsible {
            objectName: "breakdownToggle"
            expanded: root.score.showingCalculation
            onExpandedChanged: root.score.showingCalculation = expanded
            Text {
                text: qsTr("How today contributes")
                textFormat: Text.PlainText
                font: Theme.caption
                color: Theme.textSecondary
            }
        }
        RowLayout {
            objectName: "breakdownTerms"
            Layout.fillWidth: true
            Layout.topMargin: 10
            visible: root.score.showingCalculation
            spacing: 16

            Repeater {
                model: root.score.terms
                delegate: ColumnLayout {
                    id: term
                    required property var modelData
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    // top-aligned, so the labels stay on one line when a caption wraps
                    Layout.alignment: Qt.AlignTop
                    spacing: 2
                    Text {
                        Layout.fillWidth: true
                        text: term.modelData.label
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.family: Theme.eyebrow.family
                        font.pixelSize: Theme.eyebrow.pixelSize
                        font.weight: Theme.eyebrow.weight
                        font.capitalization: Font.AllUppercase
                        color: Theme.textTertiary
                    }
                    Text {
                        Layout.fillWidth: true
                        text: term.modelData.value
                        textFormat: Text.PlainText
                        font: Theme.metricNumber
                        color: Theme.textPrimary
                    }
                    Text {
                        Layout.fillWidth: true
                        text: term.modelData.caption
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        font.family: Theme.eyebrow.family
                        font.pixelSize: Theme.eyebrow.pixelSize
                        color: Theme.textTertiary
                    }
                }
            }
        }
    }
}
