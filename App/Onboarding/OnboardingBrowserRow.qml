import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// One browser with its website access, in onboarding and in settings. It changes nothing itself:
// its buttons ask the host to connect, open and connect, or disconnect.
Item {
    id: root

    // a BrowserPermission, as PermissionsModel.browsers holds it
    required property var browser
    // The onboarding's dark card by default; the settings window passes its own colours.
    property color textColor: Theme.textPrimary
    property color secondaryTextColor: Theme.textSecondary
    property color connectedColor: Theme.green

    signal askRequested()
    signal openAndAskRequested()
    signal disconnectRequested()

    readonly property var look: OnboardingRules.browserRow(root.browser)

    implicitHeight: row.implicitHeight + 24
    implicitWidth: row.implicitWidth + 32

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 12
        anchors.bottomMargin: 12
        spacing: 12

        ActivityTargetIcon {
            id: icon
            bundleId: root.browser.entry.bundleID
            visible: hasAppIcon
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            Layout.alignment: Qt.AlignVCenter
        }
        // a layout, not a Column: the row's height must follow the texts' as the width settles
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: Theme.subtitleSpacing
            PlainLabel {
                Layout.fillWidth: true
                text: root.browser.entry.name
                font: Theme.semibold(Theme.callout)
                color: root.textColor
                elide: Text.ElideRight
            }
            PlainLabel {
                objectName: "status"
                Layout.fillWidth: true
                text: root.look.statusText
                font: Theme.caption
                color: root.look.connected ? root.connectedColor : root.secondaryTextColor
                wrapMode: Text.Wrap
            }
        }
        Item {
            Layout.preferredWidth: 8
        }
        OnboardingCapsuleButton {
            objectName: "connect"
            visible: root.look.control === "connect" || root.look.control === "openAndConnect"
            text: root.look.control === "openAndConnect" ? qsTr("Open & connect") : qsTr("Connect")
            Accessibility.name: root.look.control === "openAndConnect" ? qsTr("Open and connect %1").arg(root.browser.entry.name)
                                                                    : qsTr("Connect %1").arg(root.browser.entry.name)
            Layout.alignment: Qt.AlignVCenter
            onClicked: root.look.control === "openAndConnect" ? root.openAndAskRequested() : root.askRequested()
        }
        Row {
            visible: root.look.control === "disconnect"
            spacing: 6
            Layout.alignment: Qt.AlignVCenter
            TextLink {
                id: disconnect
                objectName: "disconnect"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Disconnect")
                Accessibility.name: qsTr("Disconnect %1").arg(root.browser.entry.name)
                color: root.secondaryTextColor
                PlainToolTip {
                    visible: disconnect.hovered
                    text: qsTr("Stop reading this browser’s tabs")
                }
                onClicked: root.disconnectRequested()
            }
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                width: 12
                height: 12
                name: "checkmark.circle.fill"
                color: root.connectedColor
            }
        }
    }
}
