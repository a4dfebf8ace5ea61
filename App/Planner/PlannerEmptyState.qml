import QtQuick
import QtQuick.Layouts
import Quillmark

// A centred symbol, title and message filling the space it gets.
ColumnLayout {
    id: root

    required property string symbol
    required property string title
    required property string message

    spacing: 8

    Item { Layout.fillHeight: true }
    SymbolIcon {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 20
        Layout.preferredHeight: 20
        name: root.symbol
        color: Theme.textSecondary
    }
    PlainLabel {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: root.title
        font: PlannerStyle.strongCallout
        color: Theme.textPrimary
    }
    PlainLabel {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: root.message
        font: Theme.caption
        color: Theme.textSecondary
    }
    Item { Layout.fillHeight: true }
}
