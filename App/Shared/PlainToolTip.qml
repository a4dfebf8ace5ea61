import QtQuick
import QtQuick.Controls
import Quillmark

// The one tooltip of every window: declare it inside the item it explains and bind `visible` to
// that item's hover. Its text is shown as the literal characters (the attached ToolTip would render
// a tag in an app's name as markup), never wider than a short paragraph and cut after a few lines,
// dark like the windows it opens over. Every tooltip waits the same before it shows
// (scripts/check-plain-text refuses a delay of its own), so none pops up as the pointer passes.
// The popup is built only while the item is hovered: a list's rows each hold one.
LazyToolTip {
    popup: Component {
        ToolTip {
            id: toolTip

            readonly property int maximumWidth: 320

            delay: 500
            margins: 6
            padding: 8
            implicitWidth: Math.min(contentItem.implicitWidth, maximumWidth) + leftPadding + rightPadding
            contentItem: PlainLabel {
                text: toolTip.text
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
    }
}
