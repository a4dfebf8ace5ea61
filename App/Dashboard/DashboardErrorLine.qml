import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// The dashboards' fixed line for a failed refresh; hovering it shows the error itself.
RowLayout {
    id: root

    required property string text
    required property string error

    spacing: 5
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Accessible.description: error
    PlainToolTip {
        visible: hover.hovered
        text: root.error
    }

    HoverHandler {
        id: hover
    }
    SymbolIcon {
        Layout.preferredWidth: Theme.caption.pixelSize + 1
        Layout.preferredHeight: Theme.caption.pixelSize + 1
        name: "exclamationmark.circle"
        color: Theme.driftText
    }
    PlainLabel {
        objectName: "errorText"
        text: root.text
        font: Theme.caption
        color: Theme.driftText
    }
}
