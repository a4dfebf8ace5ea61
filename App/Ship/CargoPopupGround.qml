import QtQuick
import Quillmark

// The ground of the cargo card's calendar and day-list popups.
Rectangle {
    color: Theme.surface
    radius: 10
    border.color: Theme.stroke
}
