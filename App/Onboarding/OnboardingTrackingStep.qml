pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillmark

// The second step: whether activity tracking is on (or cannot see this desktop), what a record
// looks like, and what is never recorded. It has no switch: continue and the alert decide.
ColumnLayout {
    id: root

    required property PermissionsModel permissions

    readonly property var card: OnboardingRules.trackingCard(root.permissions.trackingEnabled,
                                                             root.permissions.trackingUnavailableReason)

    spacing: 18

    Rectangle {
        objectName: "trackingCard"
        Layout.fillWidth: true
        implicitHeight: cardRow.implicitHeight + 32
        radius: 12
        color: Theme.surface
        RowLayout {
            id: cardRow
            anchors.fill: parent
            anchors.margins: 16
            spacing: 12
            SymbolIcon {
                objectName: "trackingSymbol"
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 18
                Layout.preferredHeight: 15
                name: root.card.symbol
                color: root.card.symbolColor
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 4
                PlainLabel {
                    objectName: "trackingTitle"
                    Layout.fillWidth: true
                    text: root.card.title
                    font: Theme.semibold(Theme.body)
                    color: Theme.textPrimary
                    wrapMode: Text.Wrap
                }
                PlainLabel {
                    objectName: "trackingExplanation"
                    Layout.fillWidth: true
                    text: root.card.explanation
                    font: Theme.caption
                    color: Theme.textSecondary
                    wrapMode: Text.Wrap
                }
            }
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 10
        PlainLabel {
            text: qsTr("WHAT AN ACTIVITY RECORD LOOKS LIKE")
            font.pixelSize: Theme.eyebrow.pixelSize
            font.weight: Font.Medium
            font.letterSpacing: 0.5
            color: Theme.textSecondary
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: example.implicitHeight + 24
            radius: 8
            color: "transparent"
            border.width: 1
            border.color: Theme.stroke
            RowLayout {
                id: example
                anchors.fill: parent
                anchors.margins: 12
                spacing: 12
                SymbolIcon {
                    Layout.preferredWidth: 14
                    Layout.preferredHeight: 14
                    name: "note.text"
                    color: Theme.green
                }
                PlainLabel {
                    text: qsTr("Notes")
                    font: Theme.medium(Theme.callout)
                    color: Theme.textPrimary
                }
                Item {
                    Layout.fillWidth: true
                }
                PlainLabel {
                    text: "10:00–10:12"
                    font.family: "monospace"
                    font.pixelSize: Theme.caption.pixelSize
                    color: Theme.textPrimary
                }
                PlainLabel {
                    text: qsTr("Example")
                    font.pixelSize: Theme.eyebrow.pixelSize
                    color: Theme.textSecondary
                }
            }
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 11
        Repeater {
            model: [
                { symbol: "internaldrive", tone: "good",
                  text: qsTr("Activity stays on this computer. Pause tracking or delete it in Settings.") },
                { symbol: "lock", tone: "good",
                  text: qsTr("No keystrokes, page content or screenshots are recorded.") },
                { symbol: "globe", tone: "neutral",
                  text: qsTr("With browser permission, the site and page path are recorded. URL query strings and fragments are removed.") }
            ]
            delegate: OnboardingFact {
                required property var modelData
                Layout.fillWidth: true
                symbol: modelData.symbol
                tone: modelData.tone
                text: modelData.text
            }
        }
        // A desktop where tracking cannot name every app (GNOME on Wayland): what it misses, and,
        // once it missed one or cannot see at all, the Shell extension that sees every window.
        OnboardingFact {
            objectName: "trackingBlindSpots"
            Layout.fillWidth: true
            visible: root.permissions.trackingUnavailableReason.length === 0 && text.length > 0
            symbol: "info.circle"
            tone: "neutral"
            text: root.permissions.trackingBlindSpots
        }
        OnboardingFact {
            objectName: "shellExtensionText"
            Layout.fillWidth: true
            visible: text.length > 0
            symbol: "info.circle"
            tone: "neutral"
            text: root.permissions.shellExtensionError.length > 0 ? root.permissions.shellExtensionError
                                                                   : root.permissions.shellExtensionText
        }
        TextLink {
            objectName: "installShellExtension"
            Layout.leftMargin: 25
            visible: root.permissions.shellExtensionInstallable
            text: qsTr("Install the GNOME Shell extension")
            color: Theme.green
            onClicked: root.permissions.installShellExtension()
        }
    }
}
