import QtQuick
import Quillmark

// The running session's clock beside the notch; its text, colour and font come from the view model.
// A screen reader hears what it is with the whole minutes ("Time remaining, 24 minutes"): the
// seconds change no accessible text, so they send it nothing.
IslandSessionClock {
    id: root

    required property IslandViewModel viewModel

    feed.viewModel: root.viewModel
    objectName: "clock"
    // It stands on the island's fill alone, so a new second repaints the clock and nothing beneath.
    backdrop: Theme.islandFill
    Accessible.role: Accessible.StaticText
    Accessible.name: root.viewModel.clockAccessibleName
}
