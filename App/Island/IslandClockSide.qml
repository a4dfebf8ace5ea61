import QtQuick
import Quillmark

// The running session's clock beside the notch. A screen reader hears what it is and the whole
// minutes: the seconds change no accessible text, so they send it nothing.
IslandClock {
    id: root

    required property IslandViewModel viewModel

    objectName: "clock"
    text: root.viewModel.clockText
    color: root.viewModel.clockColor
    font: root.viewModel.clockFont
    Accessible.role: Accessible.StaticText
    Accessible.name: root.viewModel.clockAccessibleLabel
    Accessibility.value: root.viewModel.clockAccessibleValue
}
