import QtQuick
import QtQuick.Controls
import Quillmark

// One entry of an AppMenu: light text on the dark menu, a check mark at its right when checked,
// lit while the pointer or the keyboard is on it.
MenuItem {
    id: root

    readonly property real checkSize: 10

    implicitWidth: leftPadding + implicitContentWidth + rightPadding
    implicitHeight: topPadding + implicitContentHeight + bottomPadding
    leftPadding: 10
    rightPadding: 10
    topPadding: 6
    bottomPadding: 6
    indicator: null
    arrow: null
    // the check mark sits in the label's right padding
    contentItem: Text {
        rightPadding: root.checkable ? 8 + root.checkSize : 0
        verticalAlignment: Text.AlignVCenter
        text: root.text
        textFormat: Text.PlainText
        font: Theme.caption
        color: root.enabled ? Theme.textPrimary : Theme.textTertiary
        SymbolIcon {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: root.checked
            width: root.checkSize
            height: root.checkSize
            name: "checkmark"
            color: Theme.accent
        }
    }
    background: Rectangle {
        radius: 5
        color: root.highlighted ? Theme.stroke : "transparent"
    }
    FocusRing {
        radius: 5
    }
}
