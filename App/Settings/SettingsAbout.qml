pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// About: the version, the product's pages and the update check with its last answer.
SettingsScaffold {
    id: root

    symbol: "info.circle.fill"
    title: qsTr("About")
    subtitle: qsTr("Quillmark for Linux.")

    SettingsGroup {
        width: parent.width
        look: root.look
        title: qsTr("App")
        RowLayout {
            width: parent.width - 2 * Theme.panelPadding
            x: Theme.panelPadding
            height: implicitHeight + 2 * Theme.panelPadding
            PlainLabel {
                text: qsTr("Version")
                font: Theme.body
                color: root.look.textColor
            }
            Item { Layout.fillWidth: true }
            PlainLabel {
                objectName: "versionText"
                text: root.look.versionText
                font: Theme.body
                color: root.look.secondaryTextColor
            }
        }
    }
    SettingsGroup {
        // a build without the product's site has no pages to open
        visible: root.look.links.length > 0
        width: parent.width
        look: root.look
        title: qsTr("Links")
        Repeater {
            model: root.look.links
            delegate: Column {
                id: link
                required property var modelData
                required property int index
                width: parent.width
                Rectangle {
                    visible: link.index > 0
                    width: parent.width
                    height: 1
                    color: root.look.hairlineColor
                }
                RowLayout {
                    width: parent.width - 2 * Theme.panelPadding
                    x: Theme.panelPadding
                    height: implicitHeight + 2 * Theme.panelPadding
                    PlainLabel {
                        text: link.modelData.title
                        font: Theme.body
                        color: root.look.textColor
                    }
                    Item { Layout.fillWidth: true }
                    TextLink {
                        id: linkButton
                        objectName: "link-" + link.index
                        text: qsTr("Open")
                        font: Theme.body
                        color: root.look.accentTextColor
                        Accessibility.name: qsTr("Open %1").arg(link.modelData.title)
                        PlainToolTip {
                            visible: linkButton.hovered
                            text: link.modelData.url
                        }
                        onClicked: root.look.openLink(link.index)
                    }
                }
            }
        }
    }
    SettingsGroup {
        width: parent.width
        look: root.look
        title: qsTr("Support")
        AbstractButton {
            objectName: "checkForUpdates"
            width: parent.width
            padding: Theme.panelPadding
            focusPolicy: Qt.StrongFocus
            Accessibility.name: qsTr("Check for Updates…")
            background: null
            FocusRing {
                radius: Theme.groupRadius
            }
            contentItem: RowLayout {
                spacing: 8
                SymbolIcon {
                    Layout.preferredWidth: 16
                    Layout.preferredHeight: 16
                    name: "arrow.triangle.2.circlepath"
                    color: root.look.textColor
                }
                PlainLabel {
                    text: qsTr("Check for Updates…")
                    font: Theme.body
                    color: root.look.textColor
                    Accessible.ignored: true
                }
                Item { Layout.fillWidth: true }
                SymbolIcon {
                    Layout.preferredWidth: 10
                    Layout.preferredHeight: 10
                    name: "chevron.right"
                    color: root.look.secondaryTextColor
                }
            }
            onClicked: root.look.checkForUpdates()
        }
        PlainLabel {
            objectName: "updateCheckMessage"
            width: parent.width
            visible: text.length > 0
            leftPadding: Theme.panelPadding
            rightPadding: Theme.panelPadding
            bottomPadding: 12
            text: root.look.app.updateCheckMessage
            font: Theme.footnote
            color: root.look.secondaryTextColor
            wrapMode: Text.Wrap
        }
    }
}
