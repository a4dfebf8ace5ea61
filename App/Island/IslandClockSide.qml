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
    Accessible.role: Accessible.StaticText
    Accessible.name: root.viewModel.clockAccessibleLabel
    Accessible.description: root.viewModel.clockText
}
