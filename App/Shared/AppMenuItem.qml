import QtQuick
import QtQuick.Controls
import Quillmark

// One entry of an AppMenu: light text on the dark menu, a check mark at its right when checked,
// lit while the pointer or the keyboard is on it.
MenuItem {
    id: root

    implicitWidth: leftPadding + implicitContentWidth + rightPadding
    implicitHeight: topPadding + implicitContentHeight + bottomPadding
    leftPadding: 10
    rightPadding: 10
    topPadding: 6
    bottomPadding: 6
    indicator: null
    arrow: null
    contentItem: Item {
        implicitWidth: label.implicitWidth + (root.checkable ? 8 + check.width : 0)
        implicitHeight: label.implicitHeight
        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            textFormat: Text.PlainText
            font: Theme.caption
            color: root.enabled ? Theme.textPrimary : Theme.textTertiary
        }
        SymbolIcon {
            id: check
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: root.checked
            width: 10
            height: 10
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
