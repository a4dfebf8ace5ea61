import QtQuick
import Quillmark

Window {
    id: root

    required property var timelines

    width: 560
    height: 520
    color: Theme.surface
    title: "Activity views"

    // scrolls when the window is cut to a small screen
    Flickable {
        anchors.fill: parent
        contentHeight: gallery.implicitHeight + 48
        clip: true

        Column {
            id: gallery

            x: 24
            y: 24
            width: root.width - 48
            spacing: 14

            PlainLabel {
                text: "Timeline strips"
                color: Theme.textPrimary
                font: Theme.headline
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
            PlainLabel {
                text: "Activity icons: idle, website loading, website, app, unknown app"
                color: Theme.textPrimary
                font: Theme.headline
            }
            Row {
                spacing: 16
                ActivityTargetIcon { width: 36; height: 36; isIdle: true; bundleId: "org.gnome.TextEditor" }
                ActivityTargetIcon { width: 36; height: 36; host: "docs.example.org" }
                ActivityTargetIcon { width: 36; height: 36; host: "github.com"; bundleId: "org.gnome.TextEditor" }
                ActivityTargetIcon { width: 36; height: 36; bundleId: "org.gnome.TextEditor" }
                ActivityTargetIcon { width: 36; height: 36; bundleId: "org.example.Missing" }
            }
            PlainLabel {
                text: "Icon strips"
                color: Theme.textPrimary
                font: Theme.headline
            }
            Repeater {
                model: root.timelines.slice(0, 3)
                delegate: ActivityIconStrip {
                    required property var modelData
                    segments: modelData
                    limit: 2
                }
            }
            PlainLabel {
                text: "Symbols"
                color: Theme.textPrimary
                font: Theme.headline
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
                        color: Theme.textSecondary
                    }
                }
            }
        }
    }
}
