import QtQuick
import Quillmark

// Privacy before start-up has built the focus stack (or for good when building it failed).
SettingsScaffold {
    symbol: "lock.fill"
    title: qsTr("Privacy")
    subtitle: qsTr("Available once Quillmark has finished starting up.")
}
