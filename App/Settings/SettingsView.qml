import QtQuick
import QtQuick.Controls
import Quillmark

// The settings window: the sections on the left, the selected pane on the right. Each pane is
// built afresh whenever its section is shown, so it reads its state again.
Control {
    id: root

    required property SettingsViewModel model
    // Bumped by every sidebar click, so choosing Privacy again looks for the coordinator again.
    property int showings: 0

    implicitWidth: 760
    implicitHeight: 560

    background: Rectangle { color: root.model.windowColor }

    // Tabbing to a row below the fold scrolls it into view.
    KeyScroller {
        flickable: paneArea.contentItem
    }

    Row {
        anchors.fill: parent

        SettingsSidebar {
            id: sidebar
            objectName: "sidebar"
            width: 210
            height: parent.height
            look: root.model
            onChosen: raw => {
                root.model.section = raw;
                root.showings += 1;
            }
        }
        Rectangle {
            width: 1
            height: parent.height
            color: root.model.dividerColor
        }
        ScrollView {
            id: paneArea
            objectName: "paneArea"
            width: root.width - sidebar.width - 1
            height: parent.height
            contentWidth: availableWidth
            contentHeight: pane.implicitHeight + 2 * Theme.pageMargin
            ScrollBar.vertical.policy: ScrollBar.AsNeeded

            Loader {
                id: pane
                objectName: "pane"
                x: Theme.pageMargin
                y: Theme.pageMargin
                width: paneArea.availableWidth - 2 * Theme.pageMargin
                // every pane opens at its top, wherever the last one was scrolled to
                onLoaded: paneArea.contentItem.contentY = 0
                sourceComponent: {
                    void root.showings;
                    switch (root.model.section) {
                    case "privacy":
                        return root.model.hasCoordinator() ? privacyPane : privacyPlaceholder;
                    case "appearance":
                        return appearancePane;
                    case "notifications":
                        return notificationsPane;
                    case "about":
                        return aboutPane;
                    default:
                        return generalPane;
                    }
                }
            }
        }
    }

    // Not Bound, as Qt 6.4's Loader refuses that: the linter cannot tell root in here.
    // qmllint disable unqualified
    Component {
        id: generalPane
        SettingsGeneral { look: root.model }
    }
    Component {
        id: privacyPane
        SettingsPrivacy { look: root.model }
    }
    Component {
        id: privacyPlaceholder
        SettingsPrivacyPlaceholder { look: root.model }
    }
    Component {
        id: appearancePane
        SettingsAppearance { look: root.model }
    }
    Component {
        id: notificationsPane
        SettingsNotifications { look: root.model }
    }
    Component {
        id: aboutPane
        SettingsAbout { look: root.model }
    }
    // qmllint enable unqualified
}
