import QtQuick
import Quillmark

// General: login, automatic stop, the work apps (only with a coordinator), the grace period and
// the screen-share option. Showing it reads the login state and writes nothing.
SettingsScaffold {
    id: root

    readonly property Settings settings: look.settings
    // Asked once per showing: the pane is rebuilt each time General is selected.
    readonly property bool withWorkApps: look.hasCoordinator()

    symbol: "gearshape.fill"
    title: qsTr("General")
    subtitle: qsTr("Startup, sessions, and what shows on a call.")

    Component.onCompleted: look.readLaunchAtLogin()

    SettingsGroup {
        width: parent.width
        look: root.look
        title: qsTr("Startup")
        SettingToggleRow {
            objectName: "launchAtLoginRow"
            look: root.look
            title: qsTr("Open Quillmark at login")
            subtitle: qsTr("Have Pip ready at the top of the screen when you log in.")
            checked: root.look.launchAtLogin
            onToggled: on => root.look.setLaunchAtLogin(on)
        }
    }
    SettingsGroup {
        width: parent.width
        look: root.look
        title: qsTr("Sessions")
        SettingToggleRow {
            objectName: "automaticStopRow"
            look: root.look
            title: qsTr("Automatic stop")
            subtitle: qsTr("End a session when its time is up. Turn this off to keep counting past the timer.")
            checked: root.settings.automaticStop
            onToggled: on => root.settings.automaticStop = on
        }
    }
    Loader {
        objectName: "workAppsSlot"
        width: parent.width
        active: root.withWorkApps
        visible: active
        // Not Bound, as Qt 6.4's Loader refuses that: the linter cannot tell root in here.
        sourceComponent: SettingsWorkApps { look: root.look } // qmllint disable unqualified
    }
    SettingsGraceGroup {
        width: parent.width
        look: root.look
    }
    SettingsGroup {
        width: parent.width
        look: root.look
        title: qsTr("Meetings")
        // Any X11 client can capture any window, so nothing could keep the island out.
        SettingToggleRow {
            objectName: "screenShareRow"
            look: root.look
            enabled: false
            checked: false
            title: qsTr("Hide during screen share")
            subtitle: qsTr("Not available on Linux: any program may record the screen.")
        }
    }
}
