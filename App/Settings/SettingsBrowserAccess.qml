pragma ComponentBehavior: Bound
import QtQuick
import Quillmark

// The installed browsers with their website access, one row each, in the model's order.
Column {
    id: root

    required property SettingsViewModel look
    required property PermissionsModel permissions

    width: parent ? parent.width : implicitWidth
    // The rows pad themselves by 16, so they take the card's whole width and their texts line up
    // with the texts around them (which pad by panelPadding) instead of standing 30 in.
    topPadding: Theme.panelPadding
    bottomPadding: Theme.panelPadding
    spacing: 10

    PlainLabel {
        objectName: "noBrowsers"
        visible: root.permissions.browsers.length === 0
        leftPadding: Theme.panelPadding
        text: qsTr("No browsers found on this computer.")
        font: Theme.callout
        color: root.look.secondaryTextColor
    }
    Repeater {
        model: root.permissions.browsers
        delegate: OnboardingBrowserRow {
            required property var modelData
            objectName: "browserRow"
            width: root.width
            browser: modelData
            textColor: root.look.textColor
            secondaryTextColor: root.look.secondaryTextColor
            connectedColor: root.look.accentTextColor
            onAskRequested: root.permissions.ask(modelData.entry.bundleID)
            onOpenAndAskRequested: root.permissions.openAndAsk(modelData.entry.bundleID)
            onDisconnectRequested: root.permissions.disconnect(modelData.entry.bundleID)
        }
    }
    PlainLabel {
        width: root.width
        leftPadding: Theme.panelPadding
        rightPadding: Theme.panelPadding
        text: qsTr("Without this a browser still counts, but as one block rather than per site.")
        font: Theme.footnote
        color: root.look.secondaryTextColor
        wrapMode: Text.Wrap
    }
}
