import QtQuick
import QtQuick.Layouts
import Quillmark

// A section heading with an optional detail at its trailing edge, both verbatim.
RowLayout {
    id: root

    required property string title
    property string detail: ""

    PlainLabel {
        text: root.title
        font: PlannerStyle.strongCallout
        color: Theme.textPrimary
    }
    Item {
        Layout.fillWidth: true
        Layout.minimumWidth: 8
    }
    PlainLabel {
        visible: root.detail !== ""
        text: root.detail
        font: Theme.caption
        color: Theme.textSecondary
    }
}
