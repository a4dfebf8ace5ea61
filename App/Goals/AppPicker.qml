pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// The installed apps, searchable by name; one tap selects an app. Apps already in the list are
// shown as added and take no tap. By keyboard: Tab into the list (or Down from the search), the
// arrows move through it, Space or Return selects.
ColumnLayout {
    id: root

    required property AppPickerListModel apps

    spacing: Theme.controlSpacing
    Component.onCompleted: apps.load()

    TextField {
        objectName: "appSearchField"
        Layout.fillWidth: true
        focus: true
        text: root.apps.search
        placeholderText: qsTr("Search apps")
        Accessibility.name: qsTr("Search apps")
        onTextEdited: root.apps.search = text
        Keys.onDownPressed: list.forceActiveFocus(Qt.TabFocusReason)
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.fillHeight: true
        radius: Theme.largeControlRadius
        color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.04)

        ListView {
            id: list
            anchors.fill: parent
            clip: true
            model: root.apps
            activeFocusOnTab: true
            keyNavigationEnabled: true
            highlightMoveDuration: 0
            ScrollBar.vertical: ScrollBar {}
            Accessible.role: Accessible.List
            Accessible.name: qsTr("Apps")
            onActiveFocusChanged: if (activeFocus && currentIndex < 0 && count > 0) currentIndex = 0
            // Return chooses the app here; it adds only from the search field and the buttons
            Keys.onShortcutOverride: event => event.accepted = event.key === Qt.Key_Return || event.key === Qt.Key_Enter
            Keys.onSpacePressed: root.apps.select(currentIndex)
            Keys.onReturnPressed: root.apps.select(currentIndex)
            Keys.onEnterPressed: root.apps.select(currentIndex)
            delegate: Rectangle {
                id: row
                objectName: "appRow"
                required property int index
                required property string appId
                required property string name
                required property bool isSelected
                required property bool isAdded
                width: list.width
                height: 32
                color: isSelected ? Qt.rgba(Theme.focused.r, Theme.focused.g, Theme.focused.b, 0.12) : "transparent"
                Accessible.role: Accessible.ListItem
                Accessible.name: name
                Accessible.selected: isSelected
                Accessible.description: isAdded ? qsTr("Added") : ""

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    spacing: 8
                    AppIcon {
                        visible: hasIcon
                        Layout.preferredWidth: 20
                        Layout.preferredHeight: 20
                        bundleId: row.appId
                    }
                    PlainLabel {
                        Layout.fillWidth: true
                        text: row.name
                        font: Theme.callout
                        color: row.isAdded ? palette.placeholderText : palette.windowText
                        elide: Text.ElideRight
                    }
                    PlainLabel {
                        visible: row.isAdded
                        text: qsTr("Added")
                        font: Theme.caption
                        color: palette.placeholderText
                    }
                    SymbolIcon {
                        visible: row.isSelected
                        Layout.leftMargin: 4
                        Layout.preferredWidth: 12
                        Layout.preferredHeight: 12
                        name: "checkmark"
                        color: Theme.focused
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: !row.isAdded
                    onClicked: root.apps.select(row.index)
                }
                // the list's arrow keys move the focus from row to row
                FocusRing {
                    shown: row.activeFocus
                    radius: 4
                }
            }
        }
    }
}
