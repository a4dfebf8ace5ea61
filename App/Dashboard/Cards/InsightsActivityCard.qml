pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// "Apps & websites": filter chips, search and sort over every app and website of the range's
// finished sessions, a column header and a lazily built list (or why it is empty). The filter,
// the search and the order are the list model's, so they outlive each snapshot.
DashboardCard {
    id: root

    required property InsightsActivityListModel activities

    title: qsTr("Apps & websites")
    subtitle: root.activities.subtitle
    trailing: PlainLabel {
        objectName: "usedCount"
        text: root.activities.usedText
        font: Theme.caption
        color: Theme.textSecondary
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 12

        Row {
            spacing: 2
            Repeater {
                model: root.activities.filters
                delegate: Rectangle {
                    id: chip
                    required property string modelData
                    readonly property bool selected: root.activities.filter === modelData
                    objectName: "filterChip"
                    width: chipText.implicitWidth + 24
                    height: chipText.implicitHeight + 12
                    radius: Theme.controlRadius
                    color: selected ? Theme.stroke : "transparent"
                    activeFocusOnTab: true
                    Accessible.role: Accessible.PageTab
                    Accessible.name: modelData
                    Accessibility.selected: selected
                    Accessible.onPressAction: root.activities.filter = modelData
                    Keys.onSpacePressed: root.activities.filter = modelData
                    Keys.onReturnPressed: root.activities.filter = modelData
                    PlainLabel {
                        id: chipText
                        anchors.centerIn: parent
                        text: chip.modelData
                        font.family: Theme.caption.family
                        font.pixelSize: Theme.caption.pixelSize
                        font.weight: Font.Medium
                        color: chip.selected ? Theme.textPrimary : Theme.textSecondary
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.activities.filter = chip.modelData
                    }
                    FocusRing {
                        radius: Theme.controlRadius
                    }
                }
            }
        }
        Item {
            Layout.fillWidth: true
        }
        Rectangle {
            // wider than asked only where the interface font would cut the placeholder
            implicitWidth: Math.max(root.activities.searchFieldWidth,
                                    Math.ceil(search.x + placeholder.implicitWidth + 8))
            implicitHeight: search.implicitHeight + 16
            radius: 7
            color: Theme.background

            SymbolIcon {
                id: magnifier
                x: 8
                anchors.verticalCenter: parent.verticalCenter
                width: 11
                height: 11
                name: "magnifyingglass"
                color: Theme.textSecondary
            }
            TextInput {
                id: search
                objectName: "searchField"
                anchors.left: magnifier.right
                anchors.leftMargin: 6
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                clip: true
                activeFocusOnTab: true
                text: root.activities.query
                onTextEdited: root.activities.query = text
                font: Theme.caption
                color: Theme.textPrimary
                selectionColor: Theme.greenDeep
                Accessible.role: Accessible.EditableText
                Accessible.name: qsTr("Find an app or website")

                PlainLabel {
                    id: placeholder
                    objectName: "searchPlaceholder"
                    anchors.fill: parent
                    visible: search.text.length === 0
                    text: qsTr("Find an app or website")
                    elide: Text.ElideRight
                    font: search.font
                    color: Theme.textTertiary
                }
            }
            FocusRing {
                radius: 7
                // a field shows it however it took the keyboard: the caret alone is easy to miss
                shown: search.activeFocus
            }
        }
        Rectangle {
            id: sortButton
            objectName: "sortMenu"
            implicitWidth: sortRow.implicitWidth
            implicitHeight: sortRow.implicitHeight
            color: "transparent"
            activeFocusOnTab: true
            Accessible.role: Accessible.ButtonMenu
            Accessible.name: root.activities.sortText
            Accessible.onPressAction: sortMenu.show()
            Keys.onSpacePressed: sortMenu.show()
            Keys.onReturnPressed: sortMenu.show()

            Row {
                id: sortRow
                spacing: 4
                PlainLabel {
                    text: root.activities.sortText
                    font: Theme.caption
                    color: Theme.textPrimary
                }
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 10
                    height: 10
                    name: "arrow.down"
                    color: Theme.textPrimary
                }
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: sortMenu.show()
            }
            FocusRing {
                anchors.margins: -3
                radius: 4
            }
            // made the first time it opens, not with every card
            Loader {
                id: sortMenu
                function show() {
                    if (!item) {
                        setSource(Qt.resolvedUrl("ActivitySortMenu.qml"),
                                  {activities: root.activities, parent: sortButton, y: sortButton.height});
                    }
                    (item as ActivitySortMenu).open();
                }
            }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 10
        Layout.rightMargin: 10
        Layout.topMargin: 4
        spacing: 20

        Repeater {
            model: [qsTr("NAME"), qsTr("FOCUSED"), qsTr("DRIFT"), qsTr("TOTAL")]
            delegate: PlainLabel {
                required property string modelData
                required property int index
                Layout.fillWidth: index === 0
                Layout.preferredWidth: index === 0 ? -1 : 72
                horizontalAlignment: index === 0 ? Text.AlignLeft : Text.AlignRight
                text: modelData
                font.family: Theme.eyebrow.family
                font.pixelSize: Theme.eyebrow.pixelSize
                font.weight: Font.Medium
                color: Theme.textSecondary
            }
        }
    }
    ListView {
        id: list
        objectName: "activityList"
        Layout.fillWidth: true
        Layout.preferredHeight: root.activities.listHeight
        visible: !root.activities.isEmpty
        clip: true
        boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds : Flickable.StopAtBounds
        // The rows below the list's fold, which Qt makes ahead for scrolling, come in the turn
        // after the window's first frame: made before it, they doubled the rows it waited for.
        cacheBuffer: 0
        model: root.activities
        ScrollBar.vertical: ScrollBar {}
        delegate: InsightsActivityRow {
            width: list.width
        }

        Timer {
            id: afterFrame
            interval: 0
            onTriggered: list.cacheBuffer = 320 // Qt's own
        }
        Connections {
            target: list.Window.window
            enabled: list.cacheBuffer === 0
            function onFrameSwapped() {
                afterFrame.start();
            }
        }
    }
    PlainLabel {
        objectName: "shownCount"
        visible: !root.activities.isEmpty
        text: root.activities.shownText
        font.family: Theme.eyebrow.family
        font.pixelSize: Theme.eyebrow.pixelSize
        color: Theme.textSecondary
    }
    Column {
        objectName: "activityEmpty"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 26
        Layout.bottomMargin: 26
        visible: root.activities.isEmpty
        spacing: 8

        SymbolIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 22
            height: 22
            name: root.activities.emptySymbol
            color: Theme.textSecondary
        }
        PlainLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.activities.emptyTitle
            font: Theme.callout
            color: Theme.textPrimary
        }
        PlainLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.activities.emptyHint
            font: Theme.caption
            color: Theme.textSecondary
        }
    }
}
