import QtQuick
import QtQuick.Layouts
import Quillmark

// A tile of one figure with its label and an optional note under it; tiles side by side share
// their row evenly.
ColumnLayout {
    id: root

    required property string label
    required property string value
    property color color: Theme.textPrimary
    property string detail

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    spacing: 6
    // one sentence for the caption and its figure: "Focused, 2 minutes"
    Accessible.role: Accessible.StaticText
    Accessible.name: DurationTexts.figure(root.label, root.value)

    PlainLabel {
        Layout.fillWidth: true
        text: root.label
        elide: Text.ElideRight
        font: Theme.caption
        color: Theme.textSecondary
        Accessible.ignored: true
    }
    PlainLabel {
        Layout.fillWidth: true
        text: root.value
        elide: Text.ElideRight
        font: Theme.statNumber
        color: root.color
        Accessible.ignored: true
    }
    PlainLabel {
        Layout.fillWidth: true
        visible: root.detail.length > 0
        text: root.detail
        elide: Text.ElideRight
        font: Theme.caption
        color: Theme.textSecondary
    }
}
