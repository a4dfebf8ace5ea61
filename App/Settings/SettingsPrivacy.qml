pragma ComponentBehavior: Bound
import QtQuick
import Quillmark

// Privacy: the tracking switch, browser access, how long raw activity is kept, and deleting
// everything. Showing it refreshes the permissions once; the switch follows the model after.
SettingsScaffold {
    id: root

    readonly property PermissionsModel permissions: look.permissions()
    readonly property SettingsDataActionsModel dataActions: look.newDataActions(root)

    symbol: "lock.fill"
    title: qsTr("Privacy")
    subtitle: qsTr("What Quillmark records, and for how long.")

    Component.onCompleted: permissions.refresh()

    SettingsGroup {
        width: parent.width
        look: root.look
        title: qsTr("Activity tracking")
        SettingToggleRow {
            objectName: "trackingRow"
            look: root.look
            title: qsTr("Track what is in front of me")
            subtitle: qsTr("Needed for focus, drift, and every number in the app.")
            checked: root.permissions.trackingEnabled
            onToggled: on => root.permissions.setTrackingEnabled(on)
        }
        SettingsTrackingUnavailable {
            look: root.look
            permissions: root.permissions
        }
        SettingsTrackingCoverage {
            look: root.look
            permissions: root.permissions
        }
    }
    SettingsGroup {
        width: parent.width
        look: root.look
        title: qsTr("Browser access")
        SettingsBrowserAccess {
            look: root.look
            permissions: root.permissions
        }
    }
    SettingsGroup {
        width: parent.width
        look: root.look
        title: qsTr("Keep raw activity for")
        SettingsRetentionRow { look: root.look }
    }
    SettingsGroup {
        width: parent.width
        look: root.look
        title: qsTr("Your data")
        SettingsDataActions {
            look: root.look
            actions: root.dataActions
        }
    }
}
