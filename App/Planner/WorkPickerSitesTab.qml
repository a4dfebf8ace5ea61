pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// The picker's websites tab: the address form with its feedback, then the chosen websites.
ColumnLayout {
    id: root

    required property IslandWorkPickerModel picker
    // the address field, where the keyboard starts when the picker opens on this tab
    readonly property Item addressField: websiteField.field

    spacing: 12

    ColumnLayout {
        Layout.fillWidth: true
        spacing: Theme.controlSpacing

        PlannerSectionTitle {
            Layout.fillWidth: true
            title: qsTr("Website address")
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.controlSpacing

            PlannerInput {
                id: websiteField
                objectName: "websiteField"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                label: qsTr("Website address")
                placeholder: root.picker.exampleDomain
                symbol: "globe"
                error: root.picker.siteError
                text: root.picker.site
                onTextChanged: root.picker.site = text
                onSubmitted: root.picker.addWebsite()
            }
            PlannerButton {
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: 2
                kind: "secondary"
                text: qsTr("Add")
                enabled: root.picker.canAddSite
                onClicked: root.picker.addWebsite()
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 4

            SymbolIcon {
                visible: root.picker.addedSite !== ""
                Layout.preferredWidth: 11
                Layout.preferredHeight: 11
                name: "checkmark.circle.fill"
                color: Theme.green
            }
            PlainLabel {
                id: siteFeedback
                objectName: "siteFeedback"
                // a host can be 253 characters: it takes the width there is and never asks for more
                Layout.fillWidth: true
                Layout.preferredWidth: 0
                text: root.picker.addedSite !== "" ? qsTr("%1 added").arg(root.picker.addedSite)
                                                   : qsTr("Paste a URL or domain. Subdomains are included.")
                font: Theme.caption
                color: root.picker.addedSite !== "" ? Theme.green : Theme.textSecondary
                elide: Text.ElideMiddle
                maximumLineCount: 1

                // the keyboard stays in the field as a site is added: the addition is said
                Announcement {
                    text: root.picker.addedSite !== "" ? siteFeedback.text : ""
                }
            }
        }
    }
    PlannerEmptyState {
        visible: root.picker.siteRules.count === 0
        Layout.fillWidth: true
        Layout.fillHeight: true
        symbol: "globe"
        title: qsTr("No websites yet")
        message: qsTr("Add a site to keep your focus list specific.")
    }
    PlannerSectionTitle {
        visible: root.picker.siteRules.count > 0
        Layout.fillWidth: true
        title: qsTr("Your websites")
        detail: String(root.picker.siteRules.count)
    }
    ListView {
        objectName: "siteList"
        visible: root.picker.siteRules.count > 0
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        spacing: 8
        boundsBehavior: Flickable.StopAtBounds
        model: root.picker.siteRules
        ScrollBar.vertical: ScrollBar {}

        delegate: PlannerRuleChip {
            required property string ruleId

            width: ListView.view.width
            onRemove: root.picker.removeRule(ruleId)
        }
    }
}
