import QtQuick
import QtQuick.Layouts
import Quillmark

// One error line: the warning symbol and a sentence, wrapped, in the error colour that reads on
// `background`. Hidden while the text is empty.
RowLayout {
    id: root

    required property string text
    required property color background
    property font font: Theme.caption

    visible: text !== ""
    spacing: 6

    SymbolIcon {
        Layout.alignment: Qt.AlignTop
        Layout.topMargin: Math.max(0, Math.round((label.font.pixelSize - 12) / 2) + 1)
        Layout.preferredWidth: 12
        Layout.preferredHeight: 12
        name: "exclamationmark.circle"
        color: label.color
    }
    PlainLabel {
        id: label
        objectName: "errorMessageText"
        Layout.fillWidth: true
        text: root.text
        font: root.font
        color: Theme.errorTextOn(root.background)
        wrapMode: Text.Wrap
    }
}
