pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// "Your work apps": the default work list, loaded each time the group shows. Removing a chip
// stores the list at once; the picker's edits are stored when it closes.
SettingsGroup {
    id: root

    readonly property SettingsWorkAppsModel workApps: look.newWorkApps(root)

    title: qsTr("Your work apps")

    Component.onCompleted: workApps.load()

    Column {
        width: parent.width
        padding: 14
        spacing: 10

        Text {
            width: parent.width - 28
            text: qsTr("Every session starts from this list. Time in these counts as focus; everything else is drift.")
            font: Theme.captionStyle
            color: root.look.secondaryTextColor
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "workAppsLoadError"
            width: parent.width - 28
            visible: root.workApps.loadError.length > 0
            text: root.workApps.loadError
            font: Theme.captionStyle
            color: root.look.errorColor
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "workAppsEmpty"
            width: parent.width - 28
            visible: root.workApps.loadError.length === 0 && root.workApps.rules.length === 0
            text: qsTr("Nothing chosen yet. Sessions will ask each time until you pick something.")
            font: Theme.captionStyle
            color: root.look.secondaryTextColor
            wrapMode: Text.Wrap
        }
        Repeater {
            model: root.workApps.loadError.length === 0 ? root.workApps.rules : []
            delegate: Text {
                required property var modelData
                text: modelData.kind === "site" ? modelData.host + modelData.pathPrefix : modelData.bundleId
                font: Theme.bodyStyle
                color: root.look.textColor
            }
        }
        Text {
            objectName: "workAppsSaveError"
            width: parent.width - 28
            visible: root.workApps.saveError.length > 0
            text: root.workApps.saveError
            font: Theme.captionStyle
            color: root.look.errorColor
            wrapMode: Text.Wrap
        }
        RowLayout {
            width: parent.width - 28
            SettingsButton {
                objectName: "chooseApps"
                look: root.look
                text: qsTr("Choose apps")
                enabled: root.workApps.canEdit
                onClicked: root.workApps.openPicker("apps")
            }
            SettingsButton {
                objectName: "addWebsites"
                look: root.look
                text: qsTr("Add websites")
                enabled: root.workApps.canEdit
                onClicked: root.workApps.openPicker("sites")
            }
            Item { Layout.fillWidth: true }
        }
    }
}
