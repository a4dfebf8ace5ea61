import QtQuick
import QtQuick.Controls
import Quillmark

// One section of the sidebar; the whole padded row selects it. A tab named by its title, so a
// screen reader hears the sections and which one is shown.
TabButton {
    id: root

    required property SettingsViewModel look
    required property string raw
    required property string title
    required property string symbol
    readonly property bool selected: look.section === raw

    width: parent ? parent.width : implicitWidth
    padding: 8
    text: title
    checked: selected
    focusPolicy: Qt.StrongFocus
    Accessibility.selected: root.selected

    background: Rectangle {
        radius: 8
        color: root.selected ? root.look.selectionColor : "transparent"
    }
    FocusRing {
        radius: 8
    }
    // Placed by hand beside an empty content item, not by a layout, centred on whole pixels as a
    // layout centres them.
    contentItem: Item {}
    implicitWidth: leftPadding + 18 + 10 + label.implicitWidth + rightPadding
    implicitHeight: topPadding + Math.max(18, label.implicitHeight) + bottomPadding

    SymbolIcon {
        x: root.leftPadding + 1
        y: root.topPadding + Math.round((root.availableHeight - 18) / 2) + 1
        width: 16
        height: 16
        name: root.symbol
        color: root.selected ? root.look.textColor : root.look.secondaryTextColor
    }
    PlainLabel {
        id: label
        x: root.leftPadding + 18 + 10
        y: root.topPadding + Math.round((root.availableHeight - height) / 2)
        width: root.availableWidth - 18 - 10
        text: root.title
        font: Theme.body
        color: root.selected ? root.look.textColor : root.look.secondaryTextColor
        Accessible.ignored: true
    }
}
