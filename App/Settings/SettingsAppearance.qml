pragma ComponentBehavior: Bound
import QtQuick
import Quillmark

// Appearance: the light or dark look of every settings window, and a word about the island.
SettingsScaffold {
    id: root

    symbol: "paintbrush.fill"
    title: qsTr("Appearance")
    subtitle: qsTr("How Quillmark's windows look.")

    SettingsGroup {
        width: parent.width
        look: root.look
        title: qsTr("Appearance")
        Column {
            width: parent.width
            padding: 10
            spacing: Theme.controlSpacing
            Repeater {
                model: [
                    { raw: 0, symbol: "sun.max.fill", title: qsTr("Light"), subtitle: qsTr("Solid white background.") },
                    { raw: 1, symbol: "moon.fill", title: qsTr("Dark"), subtitle: qsTr("Solid black background.") }
                ]
                delegate: WidgetStyleRow {
                    required property var modelData
                    width: parent.width - 20
                    objectName: "style-" + modelData.raw
                    look: root.look
                    symbol: modelData.symbol
                    title: modelData.title
                    subtitle: modelData.subtitle
                    isSelected: root.look.dark === (modelData.raw === 1)
                    onClicked: root.look.settings.widgetStyle = modelData.raw
                }
            }
        }
    }
    SettingsGroup {
        width: parent.width
        look: root.look
        title: qsTr("The island")
        PlainLabel {
            width: parent.width
            padding: Theme.panelPadding
            text: qsTr("The island sits at the top of the screen and only appears while a session is running, or as a small button to start one. It has nothing to configure yet.")
            font: Theme.footnote
            color: root.look.secondaryTextColor
            wrapMode: Text.Wrap
        }
    }
}
