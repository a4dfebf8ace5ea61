import QtQuick
import QtQuick.Controls
import Quillmark

// A plain text button of the onboarding ("Disconnect", "Check again", "Settings").
AbstractButton {
    id: root

    property color color: Theme.textSecondary

    font: Theme.caption
    activeFocusOnTab: true
    hoverEnabled: true

    contentItem: PlainLabel {
        text: root.text
        font.pixelSize: root.font.pixelSize
        font.weight: root.font.weight
        font.underline: root.hovered
        color: root.color
    }
    background: null
    FocusRing {
        anchors.margins: -3
        radius: 4
    }
}
