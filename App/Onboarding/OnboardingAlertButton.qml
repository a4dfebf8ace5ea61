import QtQuick
import QtQuick.Controls
import Quillmark

// A button of the onboarding's alerts: the green default, a destructive one in rose, or a plain
// one.
AbstractButton {
    id: root

    property bool prominent: false
    property bool destructive: false

    font.pixelSize: Theme.callout.pixelSize
    font.weight: prominent ? Font.DemiBold : Font.Normal
    leftPadding: 14
    rightPadding: 14
    topPadding: 7
    bottomPadding: 7
    activeFocusOnTab: true

    contentItem: PlainLabel {
        text: root.text
        font: root.font
        color: root.prominent ? Theme.onAccent : root.destructive ? Theme.driftText : Theme.textPrimary
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: 8
        color: root.prominent ? Theme.green : Theme.stroke
        opacity: root.down ? 0.8 : 1
    }
    FocusRing {
        radius: 8
    }
}
