import QtQuick
import QtQuick.Layouts
import Quillmark

// Under the tracking switch while tracking cannot see this desktop: why, as the onboarding says
// it. The switch keeps the user's choice; this says that it records nothing for now.
Item {
    id: root

    required property SettingsViewModel look
    required property PermissionsModel permissions

    readonly property var card: OnboardingRules.trackingCard(root.permissions.trackingEnabled,
                                                             root.permissions.trackingUnavailableReason)

    objectName: "trackingUnavailable"
    visible: root.permissions.trackingUnavailableReason.length > 0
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
            name: root.card.symbol
            color: root.look.errorColor
        }
        Column {
            Layout.fillWidth: true
            spacing: Theme.subtitleSpacing
            PlainLabel {
                objectName: "trackingUnavailableTitle"
                width: parent.width
                text: root.card.title
                font: Theme.semibold(Theme.footnote)
                color: root.look.textColor
                wrapMode: Text.Wrap
            }
            PlainLabel {
                objectName: "trackingUnavailableReason"
                width: parent.width
                text: root.card.explanation
                font: Theme.footnote
                color: root.look.secondaryTextColor
                wrapMode: Text.Wrap
            }
        }
    }
}
