import QtQuick
import QtQuick.Controls
import Quillmark

// A symbol button without a bezel (the dashboards' headers, the cargo card's day and month
// steps): 28 × 30, or a 24 × 24 square when `compact`; the whole frame takes the click. `help` is
// its tool tip and, unless `accessibleName` says otherwise, what a screen reader hears.
AbstractButton {
    id: root

    required property string symbol
    required property string help
    property string accessibleName: help
    property bool compact: false
    property real symbolSize: compact ? 9 : 13
    property color color: Theme.textSecondary

    implicitWidth: compact ? 24 : 28
    implicitHeight: compact ? 24 : 30
    focusPolicy: Qt.TabFocus
    Accessibility.name: accessibleName
    PlainToolTip {
        visible: root.hovered
        text: root.help
    }
    background: null
    FocusRing {
        radius: root.compact ? 5 : 6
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
