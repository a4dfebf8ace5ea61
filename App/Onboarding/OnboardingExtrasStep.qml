import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// The fourth step: a preview of the finishing notification, whether this desktop can show it, and
// opening Quillmark at login.
ColumnLayout {
    id: root

    required property PermissionsModel permissions

    readonly property var notificationCard: OnboardingRules.notificationCard(root.permissions.notifications)

    spacing: 12

    ColumnLayout {
        Layout.fillWidth: true
        Layout.bottomMargin: 8
        spacing: 10
        PlainLabel {
            text: qsTr("A QUIET FINISH")
            font.pixelSize: Theme.eyebrow.pixelSize
            font.weight: Font.Medium
            font.letterSpacing: 0.5
            color: Theme.textSecondary
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: preview.implicitHeight + 28
            radius: 12
            color: Theme.surface
            RowLayout {
                id: preview
                anchors.fill: parent
                anchors.margins: 14
                spacing: 12
                PipMascot {
                    size: 29
                    mood: "happy"
                    Accessible.ignored: true
                }
                ColumnLayout {
                    spacing: 3
                    PlainLabel {
                        text: qsTr("Your session is complete")
                        font: Theme.semibold(Theme.callout)
                        color: Theme.textPrimary
                    }
                    PlainLabel {
                        text: qsTr("A little progress. Take a breath.")
                        font: Theme.caption
                        color: Theme.textSecondary
                    }
                }
                Item {
                    Layout.fillWidth: true
                }
                PlainLabel {
                    text: qsTr("Preview")
                    font.pixelSize: Theme.eyebrow.pixelSize
                    color: Theme.textSecondary
                }
            }
        }
    }
    OnboardingExtrasCard {
        objectName: "notificationCard"
        Layout.fillWidth: true
        symbol: "bell.badge.fill"
        title: qsTr("Tell me when a session ends")
        subtitle: root.notificationCard.subtitle
        Item {
            implicitWidth: root.notificationCard.control === "checkAgain" ? checkAgain.implicitWidth
                           : root.notificationCard.control === "checkMark" ? 16 : 0
            implicitHeight: 16
            SymbolIcon {
                objectName: "notificationsOn"
                visible: root.notificationCard.control === "checkMark"
                width: 16
                height: 16
                name: "checkmark.circle.fill"
                color: Theme.green
            }
            TextLink {
                id: checkAgain
                objectName: "checkAgain"
                visible: root.notificationCard.control === "checkAgain"
                text: qsTr("Check again")
                onClicked: root.permissions.refreshNotificationStatus()
            }
        }
    }
    OnboardingExtrasCard {
        Layout.fillWidth: true
        symbol: "power"
        title: qsTr("Open at login")
        subtitle: qsTr("Have Pip ready at the top of your screen when you log in.")
        ToggleSwitch {
            id: login
            objectName: "launchAtLogin"
            checked: root.permissions.launchAtLogin
            padding: 0
            checkedColor: Theme.green
            uncheckedColor: Theme.stroke
            knobColor: Theme.textPrimary
            trackWidth: 34
            trackHeight: 20
            Accessible.name: qsTr("Open Quillmark at login")
            // toggled only: showing the step writes nothing, and a refused write reads back off
            onToggled: {
                root.permissions.setLaunchAtLogin(checked);
                checked = Qt.binding(() => root.permissions.launchAtLogin);
            }
        }
    }
}
