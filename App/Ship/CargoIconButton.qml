import QtQuick
import QtQuick.Controls
import Quillmark

// A 24 × 24 symbol button of the cargo header; the whole square takes the click.
AbstractButton {
    id: root

    required property string symbol
    required property color color
    required property string label

    implicitWidth: 24
    implicitHeight: 24
    Accessibility.name: label
    PlainToolTip {
        visible: root.hovered
        text: root.label
    }
    background: null
    FocusRing {
        radius: 5
    }
    contentItem: Item {
        SymbolIcon {
            anchors.centerIn: parent
            width: 9
            height: 9
            name: root.symbol
            color: root.color
        }
    }
}
