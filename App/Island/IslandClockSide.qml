import QtQuick
import Quillmark

// The running session's clock beside the notch.
PlainLabel {
    id: root

    required property IslandViewModel viewModel

    text: root.viewModel.clockText
    color: root.viewModel.clockColor
    font: root.viewModel.clockFont
    wrapMode: Text.NoWrap
    Accessibility.name: root.viewModel.clockAccessibleLabel
    Accessibility.value: root.viewModel.clockText
}
