import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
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
    contentItem: RowLayout {
        spacing: 10
        Item {
            Layout.preferredWidth: 18
            Layout.preferredHeight: 18
            SymbolIcon {
                anchors.centerIn: parent
                width: 16
                height: 16
                name: root.symbol
                color: root.selected ? root.look.textColor : root.look.secondaryTextColor
            }
        }
        PlainLabel {
            Layout.fillWidth: true
            text: root.title
            font: Theme.body
            color: root.selected ? root.look.textColor : root.look.secondaryTextColor
            Accessible.ignored: true
        }
    }
}
