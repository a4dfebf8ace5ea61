import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// The larger choice row of the Appearance pane, marked in the desktop's accent; a radio button,
// as SettingRadioRow.
RadioButton {
    id: root

    required property SettingsViewModel look
    required property string symbol
    required property string title
    required property string subtitle
    required property bool isSelected

    width: parent ? parent.width : implicitWidth
    padding: Theme.panelPadding
    text: title
    checked: isSelected
    Accessible.description: subtitle

    indicator: null

    background: Rectangle {
        radius: Theme.groupRadius
        color: root.isSelected ? root.look.desktopAccentFill : root.look.cardColor
        border.width: root.isSelected ? 2 : 1
        border.color: root.isSelected ? root.look.desktopAccent : root.look.hairlineColor
    }
    FocusRing {
        radius: Theme.groupRadius
    }
    contentItem: RowLayout {
        spacing: 14
        SymbolIcon {
            objectName: "selectionMark"
            Layout.preferredWidth: 18
            Layout.preferredHeight: 18
            name: root.isSelected ? "largecircle.fill.circle" : "circle"
            color: root.isSelected ? root.look.desktopAccent : root.look.secondaryTextColor
        }
        SymbolIcon {
            Layout.preferredWidth: 22
            Layout.preferredHeight: 20
            name: root.symbol
            color: root.isSelected ? root.look.textColor : root.look.secondaryTextColor
        }
        Column {
            Layout.fillWidth: true
            Layout.rightMargin: 8
            spacing: 3
            PlainLabel {
                width: parent.width
                text: root.title
                font: Theme.semibold(Theme.body)
                color: root.look.textColor
                Accessible.ignored: true
            }
            PlainLabel {
                objectName: "styleSubtitle"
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
