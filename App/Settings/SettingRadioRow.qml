import QtQuick
import QtQuick.Controls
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
    // Placed by hand beside an empty content item, not by a layout: the texts get their width as
    // they are made, so a wrapped subtitle is laid out once, centred on whole pixels as a layout
    // centres it.
    contentItem: Item {}
    implicitWidth: leftPadding + 16 + 12 + texts.implicitWidth + rightPadding
    implicitHeight: topPadding + Math.max(16, texts.implicitHeight) + bottomPadding

    FocusRing {
        radius: 8
    }
    SymbolIcon {
        objectName: "selectionMark"
        x: root.leftPadding
        y: root.topPadding + Math.round((root.availableHeight - height) / 2)
        width: 16
        height: 16
        name: root.isSelected ? "largecircle.fill.circle" : "circle"
        color: root.isSelected ? root.look.accent : root.look.secondaryTextColor
    }
    Column {
        id: texts
        x: root.leftPadding + 16 + 12
        y: root.topPadding + Math.round((root.availableHeight - height) / 2)
        width: root.availableWidth - 16 - 12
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
