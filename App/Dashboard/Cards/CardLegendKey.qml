import QtQuick
import QtQuick.Layouts
import Quillmark

// One key of a card's legend: a swatch of the colour it explains, then its label.
RowLayout {
    id: root

    required property color swatch
    required property string label
    property size swatchSize: Qt.size(11, 11)
    property real swatchRadius: 3
    property color labelColor: Theme.textSecondary

    spacing: 6

    Rectangle {
        implicitWidth: root.swatchSize.width
        implicitHeight: root.swatchSize.height
        radius: root.swatchRadius
        color: root.swatch
    }
    PlainLabel {
        text: root.label
        font: Theme.caption
        color: root.labelColor
    }
}
