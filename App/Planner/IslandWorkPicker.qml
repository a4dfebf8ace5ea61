pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillmark

// The work picker: back to the session, titles, the Apps and Websites tabs, the tab's content
// and a footer with the counts and "Done". It edits its caller's list through the model; Return
// stays inside it (in the website field it adds the site).
ColumnLayout {
    id: root

    required property IslandWorkPickerModel picker

    /** Where the keyboard starts as the picker opens: opened on Websites ("Add websites"), the
        address field the user came to type in; else its first control. */
    function firstStop(): Item {
        return root.picker.tab === "Websites" ? sitesTab.addressField : root.nextItemInFocusChain(true);
    }

    spacing: Theme.blockSpacing
    Keys.onReturnPressed: event => event.accepted = true
    Keys.onEnterPressed: event => event.accepted = true
    Component.onCompleted: picker.loadApps(Window.window)

    RowLayout {
        Layout.fillWidth: true

        PlannerButton {
            kind: "quiet"
            symbol: "chevron.left"
            text: qsTr("Session")
            // the chevron says "back" to the eye; the name says it to the ear
            Accessibility.name: qsTr("Back to session")
            onClicked: root.picker.done()
        }
        Item { Layout.fillWidth: true }
        PlainLabel {
            text: root.picker.selectedText
            font: Theme.caption
            color: Theme.textSecondary
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 6

        PlainLabel {
            text: qsTr("Allowed apps & sites")
            font: Theme.title
            color: Theme.textPrimary
        }
        PlainLabel {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: qsTr("Only your selections count as focused work.")
            font: Theme.body
            color: Theme.textSecondary
        }
    }
    PlannerSegmentBar {
        Layout.fillWidth: true

        // Equal shares of the bar: the same preferred width for both, so the layout does not
        // hand the longer title more.
        PlannerTab {
            objectName: "appsTab"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            selected: root.picker.tab === "Apps"
            text: qsTr("Apps")
            detail: String(root.picker.appCount)
            onClicked: root.picker.tab = "Apps"
        }
        PlannerTab {
            objectName: "sitesTab"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            selected: root.picker.tab === "Websites"
            text: qsTr("Websites")
            detail: String(root.picker.siteCount)
            onClicked: root.picker.tab = "Websites"
        }
    }
    WorkPickerAppsTab {
        visible: root.picker.tab === "Apps"
        Layout.fillWidth: true
        Layout.fillHeight: true
        picker: root.picker
    }
    WorkPickerSitesTab {
        id: sitesTab
        visible: root.picker.tab === "Websites"
        Layout.fillWidth: true
        Layout.fillHeight: true
        picker: root.picker
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 12

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.stroke
        }
        RowLayout {
            Layout.fillWidth: true

            PlainLabel {
                text: root.picker.footerText
                font: Theme.caption
                color: Theme.textSecondary
            }
            Item { Layout.fillWidth: true }
            PlannerButton {
                kind: "primary"
                text: qsTr("Done")
                onClicked: root.picker.done()
            }
        }
    }
}
