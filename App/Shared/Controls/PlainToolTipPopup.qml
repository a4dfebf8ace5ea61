import QtQuick
import QtQuick.Controls
import Quillmark

// What a PlainToolTip shows over its item. Its text is shown as the literal characters (the
// attached ToolTip would render a tag in an app's name as markup), never wider than a short
// paragraph and cut after a few lines, dark like the windows it opens over. Every tooltip waits
// the same before it shows (scripts/check-plain-text refuses a delay of its own), so none pops up
// as the pointer passes.
ToolTip {
    id: root

    readonly property int maximumWidth: 320
    // Across from centred on the item: set by PlainToolTip to keep the tooltip within its area.
    property real shift: 0

    delay: 500
    margins: 6
    padding: 8
    implicitWidth: Math.min(contentItem.implicitWidth, maximumWidth) + leftPadding + rightPadding
    x: (parent ? (parent.width - width) / 2 : 0) + shift
    contentItem: PlainLabel {
        text: root.text
        font: Theme.caption
        color: Theme.textPrimary
        wrapMode: Text.Wrap
        maximumLineCount: 6
        elide: Text.ElideRight
    }
    background: Rectangle {
        color: Theme.surface
        border.color: Theme.stroke
        radius: 6
    }
}
