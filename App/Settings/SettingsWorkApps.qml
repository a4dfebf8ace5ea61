import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// "Your work apps": the default work list, loaded each time the group shows. Removing a chip
// stores the list at once; the picker, a window of its own over the settings window, edits the
// same list and its edits are stored when it closes.
SettingsGroup {
    id: root

    readonly property SettingsWorkAppsModel workApps: look.newWorkApps(root)

    title: qsTr("Your work apps")

    Component.onCompleted: workApps.load()

    Column {
        width: parent.width
        padding: Theme.panelPadding
        spacing: 10

        PlainLabel {
            width: parent.width - 2 * Theme.panelPadding
            text: qsTr("Every session starts from this list. Time in these counts as focus; everything else is drift.")
            font: Theme.footnote
            color: root.look.secondaryTextColor
            wrapMode: Text.Wrap
        }
        PlainLabel {
            objectName: "workAppsLoadError"
            width: parent.width - 2 * Theme.panelPadding
            visible: root.workApps.loadError.length > 0
            text: root.workApps.loadError
            font: Theme.footnote
            color: root.look.errorColor
            wrapMode: Text.Wrap
        }
        PlainLabel {
            objectName: "workAppsEmpty"
            width: parent.width - 2 * Theme.panelPadding
            visible: root.workApps.loadError.length === 0 && root.workApps.ruleRows.count === 0
            text: qsTr("Nothing chosen yet. Sessions will ask each time until you pick something.")
            font: Theme.footnote
            color: root.look.secondaryTextColor
            wrapMode: Text.Wrap
        }
        SettingsWorkAppChips {
            width: parent.width - 2 * Theme.panelPadding
            visible: root.workApps.loadError.length === 0 && root.workApps.ruleRows.count > 0
            look: root.look
            workApps: root.workApps
            afterLast: chooseApps
        }
        PlainLabel {
            objectName: "workAppsSaveError"
            width: parent.width - 2 * Theme.panelPadding
            visible: root.workApps.saveError.length > 0
            text: root.workApps.saveError
            font: Theme.footnote
            color: root.look.errorColor
            wrapMode: Text.Wrap
        }
        RowLayout {
            width: parent.width - 2 * Theme.panelPadding
            SettingsButton {
                id: chooseApps
                objectName: "chooseApps"
                look: root.look
                text: qsTr("Choose apps")
                enabled: root.workApps.canEdit
                onClicked: root.workApps.openPicker("Apps")
            }
            SettingsButton {
                objectName: "addWebsites"
                look: root.look
                text: qsTr("Add websites")
                enabled: root.workApps.canEdit
                onClicked: root.workApps.openPicker("Websites")
            }
            Item { Layout.fillWidth: true }
        }
    }

    // Not Bound, as Qt 6.4's Loader refuses that: the linter cannot tell root in here.
    // qmllint disable unqualified
    Loader {
        active: root.workApps.picking
        sourceComponent: SettingsWorkPickerWindow {
            transientParent: root.Window.window
            picker: root.workApps.picker
            fixedSize: root.workApps.pickerWindowSize
            // the window manager's close button stores the edits as Done does
            onClosing: root.workApps.pickerClosed()
        }
    }
    // qmllint enable unqualified
}
