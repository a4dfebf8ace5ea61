import QtQuick
import QtQuick.Layouts
import Quillmark

// The dashboards' fixed line for a failed refresh; hovering it shows the error itself. Its parts
// are made only while it shows: a dashboard that refreshes without failing never makes them.
Loader {
    id: root

    required property string text
    required property string error

    active: visible
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Accessible.description: error

    // qmllint disable unqualified
    sourceComponent: RowLayout {
        spacing: 5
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
    // qmllint enable unqualified
}
