import QtQuick
import QtQuick.Controls
import Quillmark

// The green capsule button of the onboarding cards and rows ("Connect", "Allow").
AbstractButton {
    id: root

    font: Theme.semibold(Theme.caption)
    leftPadding: 12
    rightPadding: 12
    topPadding: 6
    bottomPadding: 6
    activeFocusOnTab: true

    contentItem: PlainLabel {
        text: root.text
        font: root.font
        color: Theme.greenInk
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: height / 2
        color: Theme.green
        opacity: root.down ? 0.8 : 1
    }
    FocusRing {
        radius: height / 2
    }
}
