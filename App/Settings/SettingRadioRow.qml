import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// One choice of a list; the whole row is the button. A radio button named by its title with the
// subtitle as description, so a screen reader hears which choice is checked.
RadioButton {
    id: root

    required property SettingsViewModel look
    required property string title
    required property string subtitle
    required property bool isSelected

    width: parent ? parent.width : implicitWidth
    padding: Theme.panelPadding
    text: title
    checked: isSelected
    Accessible.description: subtitle

    indicator: null
    background: null
    FocusRing {
        radius: 8
    }
    contentItem: RowLayout {
        spacing: 12
        SymbolIcon {
            objectName: "selectionMark"
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
            name: root.isSelected ? "largecircle.fill.circle" : "circle"
            color: root.isSelected ? root.look.accent : root.look.secondaryTextColor
        }
        Column {
            Layout.fillWidth: true
            spacing: Theme.subtitleSpacing
            PlainLabel {
                width: parent.width
                text: root.title
                font: Theme.body
                color: root.look.textColor
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }
            PlainLabel {
                width: parent.width
                text: root.subtitle
                font: Theme.footnote
                color: root.look.secondaryTextColor
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }
        }
    }
}
