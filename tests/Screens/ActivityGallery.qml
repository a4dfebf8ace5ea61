import QtQuick
import Quillmark

Window {
    id: root

    required property var timelines

    width: 560
    height: 360
    color: "#0F1117"
    title: "Activity views"

    Column {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 14

        Text {
            text: "Timeline strips"
            color: "#F3F4F6"
            font.pixelSize: 14
            font.bold: true
        }
        Repeater {
            model: root.timelines
            delegate: TimelineStrip {
                required property var modelData
                width: 420
                height: 8
                segments: modelData
            }
        }
        Text {
            text: "Symbols"
            color: "#F3F4F6"
            font.pixelSize: 14
            font.bold: true
        }
        Row {
            spacing: 16
            Repeater {
                model: ["moon.zzz", "globe", "app.dashed"]
                delegate: SymbolIcon {
                    required property string modelData
                    width: 32
                    height: 32
                    name: modelData
                    color: "#9CA3AF"
                }
            }
        }
    }
}
