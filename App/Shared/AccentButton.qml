import QtQuick
import QtQuick.Controls
import Quillmark

// The window's default action (Create, Save, Add, Done) in the focus green, dimmed while disabled:
// the accent palette alone looks the same either way.
DialogButton {
    highlighted: true
    opacity: enabled ? 1 : 0.45
    palette.button: Theme.focused
    palette.highlight: Theme.focused
    palette.buttonText: Theme.onAccent
    palette.highlightedText: Theme.onAccent
}
