import QtQuick
import QtQuick.Layouts
import Quillmark

// A section heading with an optional detail at its trailing edge, both verbatim. The detail is
// never hidden, only empty: a row layout of Qt 6.4 may keep the place of an item whose visibility
// changed, and left the detail over the title.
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
        text: root.detail
        font: Theme.caption
        color: Theme.textSecondary
    }
}
