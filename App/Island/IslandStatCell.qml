import QtQuick
import Quillmark

// One live figure of the running session: a small label over its value, heard as one sentence
// (`spoken`: "Focused, 2 minutes"). The shown texts are bare Texts, outside the accessibility
// tree, so a value that changes every second sends a screen reader nothing; the sentence changes
// only when what is heard does.
Column {
    id: root

    required property string label
    required property string value
    required property string spoken

    spacing: 6
    Accessible.role: Accessible.StaticText
    Accessible.name: root.spoken

    Text {
        textFormat: Text.PlainText
        text: root.label
        color: Theme.textTertiary
        font: Theme.caption
    }
    Text {
        textFormat: Text.PlainText
        text: root.value
        color: Theme.textPrimary
        font: Theme.metricNumber
    }
}
