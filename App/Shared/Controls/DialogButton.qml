import QtQuick
import QtQuick.Controls
import Quillmark

// A push button of the desktop's style for the windows' button rows, with the one focus ring
// (the style's own focus frame differs from style to style and is lost on a tinted button).
Button {
    FocusRing {
        radius: 3
    }
}
