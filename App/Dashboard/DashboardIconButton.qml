import QtQuick
import QtQuick.Controls
import Quillmark

// A symbol button of the dashboards' headers, 28 × 30; the whole frame takes the click.
AbstractButton {
    id: root

    required property string symbol
    required property string help
    property string accessibleName: help
    property real symbolSize: 13
    property color color: Theme.textSecondary

    implicitWidth: 28
    implicitHeight: 30
    focusPolicy: Qt.TabFocus
    Accessibility.name: accessibleName
    PlainToolTip {
        visible: root.hovered
        text: root.help
    }
    background: null
    FocusRing {
        radius: 6
    }
    contentItem: Item {
        SymbolIcon {
            anchors.centerIn: parent
            width: root.symbolSize
            height: root.symbolSize
            name: root.symbol
            color: root.color
            opacity: root.pressed ? 0.6 : 1
        }
    }
}
