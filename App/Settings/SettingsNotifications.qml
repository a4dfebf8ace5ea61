import QtQuick
import Quillmark

// Notifications: the end-of-session notification switch.
SettingsScaffold {
    id: root

    symbol: "bell.badge.fill"
    title: qsTr("Notifications")
    subtitle: qsTr("Reminders about your sessions.")

    SettingsGroup {
        width: parent.width
        look: root.look
        title: qsTr("Reminders")
        SettingToggleRow {
            objectName: "notificationsRow"
            look: root.look
            title: qsTr("Tell me when a session ends on its own")
            subtitle: qsTr("Only when the timer runs out. Ending a session yourself says nothing, since you are already looking.")
            checked: root.look.settings.notificationsEnabled
            onToggled: on => root.look.settings.notificationsEnabled = on
        }
    }
    SettingsGroup {
        width: parent.width
        look: root.look
        title: qsTr("Coming next")
        PlainLabel {
            width: parent.width
            padding: Theme.panelPadding
            // one line at the pane's width, not two with a lone word on the second
            text: qsTr("A quiet note at the time you usually drift, once there is enough history to tell.")
            font: Theme.footnote
            color: root.look.secondaryTextColor
            wrapMode: Text.Wrap
        }
    }
}
