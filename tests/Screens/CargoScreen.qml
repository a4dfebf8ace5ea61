import QtQuick
import Quillmark

// The daily cargo card as the compact dashboard shows it (wide) or as the island does (narrow).
Window {
    id: root

    required property DailyShipModel model
    required property bool narrow
    required property bool showsPopup

    width: narrow ? 420 : 640
    // room below the card for its calendar or day list
    height: showsPopup ? 520 : card.height + 40
    color: "#0F1117"
    title: "Daily cargo"

    DailyShipView {
        id: card
        x: 20
        y: 20
        width: root.narrow ? 380 : 600
        model: root.model
        exploresDay: root.narrow
        opensRunning: !root.narrow
        reduceMotion: true
    }
}
