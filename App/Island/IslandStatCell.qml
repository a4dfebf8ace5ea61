import QtQuick
import Quillmark

// One live figure of the running session: a small label over its value.
Column {
    id: root

    required property string label
    required property string value

    spacing: 6

    PlainLabel {
        text: root.label
        color: Theme.textTertiary
        font: Theme.caption
    }
    PlainLabel {
        text: root.value
        color: Theme.textPrimary
        font: Theme.metricNumber
    }
}
