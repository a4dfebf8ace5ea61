import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// The dashboards' fixed line for a failed refresh; hovering it shows the error itself.
RowLayout {
    id: root

    required property string text
    required property string error
    property real fontSize: 10.5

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
        Layout.preferredWidth: Math.round(root.fontSize) + 1
        Layout.preferredHeight: Math.round(root.fontSize) + 1
        name: "exclamationmark.circle"
        color: Theme.driftText
    }
    PlainLabel {
        objectName: "errorText"
        text: root.text
        font.family: Theme.caption.family
        font.pixelSize: Math.round(root.fontSize)
        color: Theme.driftText
    }
}
