import QtQuick
import Quillmark

// The daily cargo card as the compact dashboard shows it (wide) and, below, as the island does.
Window {
    id: root

    required property DailyShipModel model
    required property bool onlyWide

    width: 640
    height: onlyWide ? 520 : 470
    color: "#0F1117"
    title: "Daily cargo"

    Column {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 20

        DailyShipView {
            width: 600
            model: root.model
            exploresDay: false
            opensRunning: true
            reduceMotion: true
        }
        DailyShipView {
            visible: !root.onlyWide
            width: 380
            model: root.model
            exploresDay: true
            opensRunning: false
            reduceMotion: true
        }
    }
}
