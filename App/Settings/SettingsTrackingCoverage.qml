import QtQuick
import QtQuick.Layouts
import Quillmark

// Under the tracking switch where tracking cannot name every app (a GNOME Wayland session): what
// it misses, and Quillmark's GNOME Shell extension, which sees every window, with how to remove it.
Item {
    id: root

    required property SettingsViewModel look
    required property PermissionsModel permissions

    objectName: "trackingCoverage"
    // the extension also when tracking cannot see at all: it may be what is missing
    visible: (root.permissions.trackingUnavailableReason.length === 0 && root.permissions.trackingBlindSpots.length > 0)
             || root.permissions.shellExtensionText.length > 0
    width: parent ? parent.width : implicitWidth
    implicitHeight: visible ? layout.implicitHeight + Theme.panelPadding : 0

    RowLayout {
        id: layout
        x: Theme.panelPadding
        width: root.width - 2 * Theme.panelPadding
        spacing: 10

        SymbolIcon {
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 1
            Layout.preferredWidth: 14
            Layout.preferredHeight: 12
            name: "info.circle"
            color: root.look.secondaryTextColor
        }
        Column {
            Layout.fillWidth: true
            spacing: 6
            PlainLabel {
                objectName: "trackingBlindSpots"
                width: parent.width
                visible: root.permissions.trackingUnavailableReason.length === 0 && text.length > 0
                text: root.permissions.trackingBlindSpots
                font: Theme.footnote
                color: root.look.secondaryTextColor
                wrapMode: Text.Wrap
            }
            PlainLabel {
                objectName: "shellExtensionText"
                width: parent.width
                visible: text.length > 0
                text: root.permissions.shellExtensionText
                font: Theme.footnote
                color: root.look.secondaryTextColor
                wrapMode: Text.Wrap
            }
            PlainLabel {
                objectName: "shellExtensionError"
                width: parent.width
                visible: text.length > 0
                text: root.permissions.shellExtensionError
                font: Theme.footnote
                color: root.look.errorColor
                wrapMode: Text.Wrap
            }
            SettingsButton {
                objectName: "installShellExtension"
                look: root.look
                visible: root.permissions.shellExtensionInstallable
                text: qsTr("Install the GNOME Shell extension")
                onClicked: root.permissions.installShellExtension()
            }
        }
    }
}
