pragma ComponentBehavior: Bound
import QtQuick
import Quillmark

// The window's title and its sections, a tab each. Its own file so that its rows are bound and
// compiled ahead: the window's file cannot be bound, its panes being a Loader's components.
Column {
    id: root

    required property SettingsViewModel look
    signal chosen(string raw)

    padding: 12
    spacing: 4

    PlainLabel {
        text: qsTr("Settings")
        font: Theme.title
        color: root.look.textColor
        leftPadding: 8
        rightPadding: 8
        bottomPadding: 10
    }
    Repeater {
        model: root.look.sections
        delegate: SettingsSidebarRow {
            id: row
            width: root.width - 2 * root.padding
            objectName: "section-" + row.raw
            look: root.look
            onClicked: root.chosen(row.raw)
        }
    }
}
