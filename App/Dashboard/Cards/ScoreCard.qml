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
    trailing: PlainLabel {
        objectName: "scoreChange"
        visible: text.length > 0
        text: root.score.changeText
        font.family: Theme.caption.family
        font.pixelSize: Theme.caption.pixelSize
        font.weight: Font.DemiBold
        color: root.score.changeColor
    }

    RowLayout {
        spacing: 8
        PlainLabel {
            id: value
            objectName: "scoreValue"
            Layout.alignment: Qt.AlignBaseline
            text: root.score.scoreText
            font: Theme.displayNumber
            color: Theme.textPrimary
        }
        PlainLabel {
            Layout.alignment: Qt.AlignBaseline
            text: qsTr("index, 30 day average")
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
    PlainLabel {
        objectName: "noContribution"
        Layout.fillWidth: true
        visible: !root.score.hasBreakdown
        text: qsTr("No sessions today yet, so no contribution to the index.")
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
            text: qsTr("How today contributes")
            PlainLabel {
                text: qsTr("How today contributes")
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
                // a Column, not a layout: a layout made by the Repeater kept its captions' heights
                // from the moment they were wrapped at the row's width before it had its own
                delegate: Column {
                    id: term
                    required property var modelData
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    // top-aligned, so the labels stay on one line when a caption wraps
                    Layout.alignment: Qt.AlignTop
                    spacing: 2
                    PlainLabel {
                        width: term.width
                        text: term.modelData.label
                        elide: Text.ElideRight
                        font.family: Theme.eyebrow.family
                        font.pixelSize: Theme.eyebrow.pixelSize
                        font.weight: Theme.eyebrow.weight
                        font.capitalization: Font.AllUppercase
                        color: Theme.textTertiary
                    }
                    PlainLabel {
                        width: term.width
                        text: term.modelData.value
                        font: Theme.metricNumber
                        color: Theme.textPrimary
                    }
                    PlainLabel {
                        width: term.width
                        text: term.modelData.caption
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
