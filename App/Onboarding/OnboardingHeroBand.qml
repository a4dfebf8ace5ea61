pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillmark

// The band above every step: the product, where the user stands, the step's title and tagline,
// and one progress mark per step.
Rectangle {
    id: root

    required property OnboardingFlowModel flow

    color: Theme.background

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: Theme.pageMargin
        anchors.rightMargin: Theme.pageMargin
        anchors.bottomMargin: 16
        spacing: 17

        RowLayout {
            spacing: 8
            Layout.fillWidth: true
            PipMascot {
                size: 23
                mood: "happy"
                Accessible.ignored: true
            }
            PlainLabel {
                text: "Quillmark"
                font: Theme.semibold(Theme.callout)
                color: Theme.textPrimary
            }
            Item {
                Layout.fillWidth: true
            }
            PlainLabel {
                objectName: "counter"
                text: root.flow.stepCounter
                font: Theme.footnote
                color: Theme.textSecondary
            }
        }
        ColumnLayout {
            spacing: 7
            Layout.fillWidth: true
            PlainLabel {
                objectName: "title"
                text: root.flow.stepTitle
                font.pixelSize: Theme.heroTitle.pixelSize
                font.weight: Font.DemiBold
                font.letterSpacing: -0.6
                color: Theme.textPrimary
                Layout.fillWidth: true
                wrapMode: Text.Wrap
            }
            PlainLabel {
                objectName: "tagline"
                text: root.flow.stepTagline
                font: Theme.callout
                color: Theme.textSecondary
                Layout.fillWidth: true
                wrapMode: Text.Wrap
            }
        }
        Row {
            id: marks
            objectName: "marks"
            spacing: 5
            Layout.fillWidth: true
            Accessible.ignored: true
            Repeater {
                model: root.flow.stepCount
                delegate: Rectangle {
                    required property int index
                    width: (marks.width - marks.spacing * (root.flow.stepCount - 1)) / root.flow.stepCount
                    height: 2
                    radius: 1
                    color: index <= root.flow.step ? Theme.green : Theme.stroke
                }
            }
        }
    }
}
