pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillmark

// The third step: why websites matter, and one row per installed browser to connect it.
ColumnLayout {
    id: root

    required property PermissionsModel permissions
    required property bool reduceMotion

    spacing: Theme.blockSpacing

    OnboardingWebsiteDemo {
        Layout.fillWidth: true
        reduceMotion: root.reduceMotion
    }
    PlainLabel {
        Layout.fillWidth: true
        text: qsTr("Example only. You choose which websites count as work.")
        font: Theme.footnote
        color: Theme.textSecondary
        wrapMode: Text.Wrap
    }
    PlainLabel {
        Layout.fillWidth: true
        text: qsTr("Connect asks before Quillmark reads that browser’s active tab through the desktop’s accessibility service.")
        font: Theme.caption
        color: Theme.textSecondary
        wrapMode: Text.Wrap
    }
    Rectangle {
        objectName: "browserCard"
        Layout.fillWidth: true
        implicitHeight: card.implicitHeight
        radius: Theme.cardRadius
        color: Theme.surface
        ColumnLayout {
            id: card
            width: parent.width
            spacing: 0
            PlainLabel {
                objectName: "noBrowsers"
                visible: root.permissions.browsers.length === 0
                Layout.fillWidth: true
                Layout.margins: 16
                text: qsTr("No browsers found on this computer. You can set this up later in Settings.")
                font: Theme.caption
                color: Theme.textSecondary
                wrapMode: Text.Wrap
            }
            Repeater {
                model: root.permissions.browsers
                delegate: ColumnLayout {
                    id: entry
                    required property var modelData
                    required property int index
                    Layout.fillWidth: true
                    spacing: 0
                    OnboardingBrowserRow {
                        objectName: "browserRow"
                        Layout.fillWidth: true
                        browser: entry.modelData
                        onAskRequested: root.permissions.ask(entry.modelData.entry.bundleID)
                        onOpenAndAskRequested: root.permissions.openAndAsk(entry.modelData.entry.bundleID)
                        onDisconnectRequested: root.permissions.disconnect(entry.modelData.entry.bundleID)
                    }
                    // dividers stand only between rows
                    Rectangle {
                        visible: entry.index < root.permissions.browsers.length - 1
                        Layout.fillWidth: true
                        Layout.preferredHeight: 1
                        color: Theme.stroke
                    }
                }
            }
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 6
        OnboardingFact {
            Layout.fillWidth: true
            symbol: "checkmark"
            tone: "good"
            text: qsTr("Records the site and page path, not page content. Query strings and URL fragments are removed.")
        }
        OnboardingFact {
            Layout.fillWidth: true
            symbol: "info.circle"
            tone: "neutral"
            text: qsTr("Optional. Without permission, tracking can identify the browser app, but not its websites.")
        }
    }
    PlainLabel {
        objectName: "trackingOffNote"
        Layout.fillWidth: true
        visible: !root.permissions.trackingEnabled
        text: qsTr("Browser access will only be used when you enable activity tracking.")
        font: Theme.footnote
        color: Theme.textSecondary
        wrapMode: Text.Wrap
    }
}
