import QtQuick
import Quillmark

// One live figure of the running session: a small label over its value, heard as one sentence
// ("Focused, 2 minutes").
Column {
    id: root

    required property string label
    required property string value

    spacing: 6
    Accessible.role: Accessible.StaticText
    Accessible.name: Format.figure(root.label, root.value)

    PlainLabel {
        text: root.label
        color: Theme.textTertiary
        font: Theme.caption
        Accessible.ignored: true
    }
    PlainLabel {
        text: root.value
        color: Theme.textPrimary
        font: Theme.metricNumber
        Accessible.ignored: true
    }
}
