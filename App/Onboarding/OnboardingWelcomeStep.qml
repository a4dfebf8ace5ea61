pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillmark

// The first step: the practice island, then what Quillmark does in three short cards.
ColumnLayout {
    id: root

    required property string goal
    required property bool reduceMotion

    signal goalEdited(string text)

    spacing: 18

    OnboardingNotchDemo {
        Layout.fillWidth: true
        goal: root.goal
        reduceMotion: root.reduceMotion
        onGoalEdited: text => root.goalEdited(text)
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 20
        Repeater {
            model: [
                { number: "01", title: qsTr("One intention"), text: qsTr("Choose a goal and the tools you need.") },
                { number: "02", title: qsTr("A gentle cue"), text: qsTr("Pip turns coral when you wander.") },
                { number: "03", title: qsTr("A clearer picture"), text: qsTr("See where your session went.") }
            ]
            delegate: Column {
                id: card
                required property var modelData
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                spacing: 5
                PlainLabel {
                    text: card.modelData.number
                    font.family: "monospace"
                    font.pixelSize: Theme.eyebrow.pixelSize
                    font.weight: Font.Medium
                    color: Theme.green
                }
                PlainLabel {
                    width: parent.width
                    text: card.modelData.title
                    font: Theme.semibold(Theme.callout)
                    color: Theme.textPrimary
                    wrapMode: Text.Wrap
                }
                // One line: the desktop's font runs wider than the one these cards were drawn
                // for, and a wrap left a last word on a line of its own. Shrink a little instead.
                PlainLabel {
                    width: parent.width
                    text: card.modelData.text
                    font: Theme.footnote
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 8
                    color: Theme.textSecondary
                }
            }
        }
    }
}
