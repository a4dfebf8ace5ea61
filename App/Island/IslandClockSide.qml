import QtQuick
import Quillmark

// The running session's clock beside the notch. A screen reader hears what it is and the whole
// minutes: the seconds change no accessible text, so they send it nothing.
PlainLabel {
    id: root

    required property IslandViewModel viewModel

    objectName: "clock"
    text: root.viewModel.clockText
    color: root.viewModel.clockColor
    font: root.viewModel.clockFont
    wrapMode: Text.NoWrap
    Accessible.name: root.viewModel.clockAccessibleLabel
    Accessibility.value: root.viewModel.clockAccessibleValue
}
