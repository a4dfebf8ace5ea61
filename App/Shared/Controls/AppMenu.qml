import QtQuick
import QtQuick.Controls
import Quillmark

// The application's menus: dark like its windows whatever the desktop's colours, with AppMenuItem
// entries. Closed, a menu gives the keyboard back to where it was.
Menu {
    id: root

    PopupFocus {
        popup: root
        focusesFirst: false
    }

    padding: 4
    delegate: AppMenuItem {}
    background: Rectangle {
        implicitWidth: 150
        radius: 8
        color: Theme.surface
        border.width: 1
        border.color: Theme.stroke
    }
}
