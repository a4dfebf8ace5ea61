pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// "Your focus patterns": the typical focus stretch, when half the sessions have broken, what
// interrupts focus most, and the advice. Every text comes from BehaviourCardModel.
DashboardCard {
    id: root

    required property BehaviourCardModel model

    title: qsTr("Your focus patterns")
    subtitle: model.subtitle

    RowLayout {
        objectName: "holdBlock"
        visible: root.model.hasHold
        Layout.fillWidth: true
        spacing: 8
        PlainLabel {
            Layout.alignment: Qt.AlignBaseline
            text: root.model.holdValue
            font: Theme.displayNumber
            color: Theme.textPrimary
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 0
            PlainLabel {
                Layout.fillWidth: true
                text: qsTr("minutes, typically")
                elide: Text.ElideRight
                font: Theme.callout
                color: Theme.textSecondary
            }
            PlainLabel {
                Layout.fillWidth: true
                text: root.model.holdDetail
                elide: Text.ElideRight
                font: Theme.caption
                color: Theme.textSecondary
            }
        }
    }
    PlainLabel {
        objectName: "survivalLine"
        visible: root.model.survivalText.length > 0
        Layout.fillWidth: true
        text: root.model.survivalText
        wrapMode: Text.Wrap
        font: Theme.caption
        color: Theme.textSecondary
    }
    PlainLabel {
        objectName: "emptyHold"
        visible: !root.model.hasHold
        Layout.fillWidth: true
        text: qsTr("A few more sessions will reveal your typical focus stretch.")
        wrapMode: Text.Wrap
        font: Theme.caption
        color: Theme.textSecondary
    }
    ColumnLayout {
        objectName: "interruptions"
        visible: root.model.thieves.count > 0
        Layout.fillWidth: true
        spacing: 6
        PlainLabel {
            text: qsTr("Common interruptions")
            font.family: Theme.caption.family
            font.pixelSize: Theme.caption.pixelSize
            font.weight: Font.DemiBold
            color: Theme.textSecondary
        }
        Repeater {
            model: root.model.thieves
            delegate: RowLayout {
                id: thief
                required property string identity
                required property string label
                required property string bundleId
                required property string host
                required property string visitText
                required property string breaksText
                required property string breaksHelp

                Layout.fillWidth: true
                Layout.topMargin: 4
                Layout.bottomMargin: 4
                spacing: 8
                PlainToolTip {
                    visible: thiefHover.hovered
                    text: thief.breaksHelp
                }

                HoverHandler {
                    id: thiefHover
                }
                ActivityNameCell {
                    Layout.fillWidth: true
                    spacing: 8
                    bundleId: thief.bundleId
                    host: thief.host
                    label: thief.label
                    caption: thief.visitText
                }
                PlainLabel {
                    Layout.leftMargin: 4
                    text: thief.breaksText
                    font: Theme.metricNumber
                    color: Theme.driftText
                }
            }
        }
    }
    // a Column, not the card's layout: panels that a new snapshot added to the layout were left
    // unplaced at the card's corner, over the other blocks
    Column {
        objectName: "advicePanels"
        visible: root.model.advice.count > 0
        Layout.fillWidth: true
        spacing: Theme.blockSpacing

        Repeater {
            model: root.model.advice
            // placed by hand, not in nested layouts: a row layout centred the bulb on the whole
            // wrapped headline and left it low, against the evidence line
            delegate: Rectangle {
                id: advice
                required property string headline
                required property string evidence
                required property bool solid

                width: parent ? parent.width : 0
                implicitHeight: adviceEvidence.y + adviceEvidence.implicitHeight + 12
                radius: 9
                color: Theme.background

                FontMetrics {
                    id: headlineMetrics
                    font: adviceHeadline.font
                }
                SymbolIcon {
                    objectName: "adviceBulb"
                    x: 12
                    y: adviceHeadline.y + (headlineMetrics.height - height) / 2
                    width: 10
                    height: 10
                    name: "lightbulb.fill"
                    color: advice.solid ? Theme.accent : Theme.textTertiary
                }
                PlainLabel {
                    id: adviceHeadline
                    objectName: "adviceHeadline"
                    x: 12 + 10 + 6
                    y: 12
                    width: advice.width - x - 12
                    text: advice.headline
                    wrapMode: Text.Wrap
                    font.family: Theme.callout.family
                    font.pixelSize: Theme.callout.pixelSize
                    font.weight: Font.DemiBold
                    color: Theme.textPrimary
                }
                PlainLabel {
                    id: adviceEvidence
                    objectName: "adviceEvidence"
                    x: 12
                    y: adviceHeadline.y + adviceHeadline.implicitHeight + 2
                    width: advice.width - 24
                    text: advice.evidence
                    wrapMode: Text.Wrap
                    font: Theme.caption
                    color: Theme.textSecondary
                }
            }
        }
    }
}
