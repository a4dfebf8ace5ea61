import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// The report of one session. The scroll area is one list: everything above the receipt is its
// header and the receipt's entries are its delegates (none while collapsed), so a long session
// builds only the entries in view. The footer with "Done" stays put.
Rectangle {
    id: root

    required property SessionReportModel model

    implicitWidth: 620
    implicitHeight: 700
    color: Theme.background

    // Done is the default action; a focused button takes Return for itself (KeyboardHabits)
    Shortcut {
        sequences: ["Return", "Enter"]
        onActivated: root.model.done()
    }

    ListView {
        id: list
        objectName: "reportList"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: divider.top
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // The entries are read, not chosen: no current entry, which would take the keyboard from
        // the "Activity log" toggle as the entries come in, or as an arrow key walks to them.
        currentIndex: -1
        keyNavigationEnabled: false
        model: root.model.receipt
        ScrollBar.vertical: ScrollBar {}

        // A view makes its header and footer in a context of their own, which Qt 6.4 refuses for
        // bound components, so this file cannot bind them; they reach `root` and the list through
        // their context, which always holds both.
        // qmllint disable unqualified
        header: Column {
            width: list.width
            topPadding: Theme.narrowPageMargin
            leftPadding: Theme.narrowPageMargin
            rightPadding: Theme.narrowPageMargin
            spacing: 24

            SessionSummaryHeader {
                width: parent.width - 2 * Theme.narrowPageMargin
                model: root.model
            }
            SessionStatsRow {
                width: parent.width - 2 * Theme.narrowPageMargin
                model: root.model
            }
            SessionTimelineCard {
                width: parent.width - 2 * Theme.narrowPageMargin
                model: root.model
            }
            SessionAppsView {
                width: parent.width - 2 * Theme.narrowPageMargin
                apps: root.model.apps
            }
            // the receipt card's top: its label; the entries continue the card below
            Rectangle {
                width: parent.width - 2 * Theme.narrowPageMargin
                height: receiptLabel.height + Theme.groupPadding + (root.model.receipt.expanded ? 12 : Theme.groupPadding)
                radius: Theme.groupRadius
                color: Theme.surface

                Rectangle {
                    visible: root.model.receipt.expanded
                    anchors.bottom: parent.bottom
                    width: parent.width
                    // squares the corners where the entries continue the card
                    height: Theme.groupRadius
                    color: Theme.surface
                }
                Collapsible {
                    id: receiptLabel
                    objectName: "receiptToggle"
                    x: Theme.groupPadding
                    y: Theme.groupPadding
                    width: parent.width - 2 * Theme.groupPadding
                    text: qsTr("Activity log")
                    expanded: root.model.receipt.expanded
                    onExpandedChanged: root.model.receipt.expanded = expanded

                    RowLayout {
                        width: parent.width
                        PlainLabel {
                            Layout.fillWidth: true
                            text: qsTr("Activity log")
                            font: Theme.headline
                            color: Theme.textPrimary
                            Accessible.ignored: true
                        }
                        PlainLabel {
                            text: root.model.receipt.countText
                            font: Theme.caption
                            color: Theme.textSecondary
                        }
                    }
                }
            }
        }

        delegate: SessionReceiptRow {
            width: list.width
        }

        footer: Item {
            width: list.width
            height: (root.model.receipt.expanded ? Theme.groupPadding : 0) + Theme.narrowPageMargin
            Item {
                visible: root.model.receipt.expanded
                x: Theme.narrowPageMargin
                width: parent.width - 2 * Theme.narrowPageMargin
                height: Theme.groupPadding
                clip: true
                Rectangle {
                    y: -Theme.groupPadding
                    width: parent.width
                    height: 2 * Theme.groupPadding
                    radius: Theme.groupRadius
                    color: Theme.surface
                }
            }
        }
        // qmllint enable unqualified
    }

    Rectangle {
        id: divider
        objectName: "footerDivider"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: footer.top
        // the footer's own top padding
        anchors.bottomMargin: Theme.dialogMargin
        height: 1
        color: Theme.stroke
    }

    RowLayout {
        id: footer
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.dialogMargin
        spacing: 6

        SymbolIcon {
            visible: root.model.saved
            Layout.preferredWidth: 12
            Layout.preferredHeight: 12
            name: "checkmark.circle"
            color: Theme.textSecondary
        }
        PlainLabel {
            objectName: "savedText"
            visible: root.model.saved
            Layout.fillWidth: true
            text: root.model.savedText
            font: Theme.caption
            color: Theme.textSecondary
        }
        ErrorMessage {
            objectName: "notSavedText"
            Layout.fillWidth: true
            text: root.model.saved ? "" : root.model.savedText
            background: Theme.background
        }
        AccentButton {
            objectName: "doneButton"
            // the keyboard starts here, so Return presses Done from the start
            focus: true
            text: qsTr("Done")
            large: true
            onClicked: root.model.done()
        }
    }
}
