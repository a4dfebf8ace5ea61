import QtQuick
import QtQuick.Controls
import Quillmark

// The "xmark" of a chip or badge; the whole frame takes clicks.
AbstractButton {
    id: root

    required property string label
    property real markSize: 10
    property color tint: Theme.textSecondary

    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    padding: 0
    implicitWidth: 22
    implicitHeight: 24
    text: label
    PlainToolTip {
        visible: root.hovered
        text: root.label
    }

    contentItem: Item {
        SymbolIcon {
            anchors.centerIn: parent
            width: root.markSize
            height: root.markSize
            name: "xmark"
            color: root.tint
        }
    }
    background: Item {}
    FocusRing {
        radius: 4
    }
}
