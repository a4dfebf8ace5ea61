pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// The picker's apps tab: search, the chosen apps as badges, the app list and the browser note.
ColumnLayout {
    id: root

    required property IslandWorkPickerModel picker

    spacing: Theme.controlSpacing

    PlannerInput {
        Layout.fillWidth: true
        label: qsTr("Search apps")
        placeholder: qsTr("Search installed apps")
        symbol: "magnifyingglass"
        text: root.picker.search
        onTextChanged: root.picker.search = text
    }
    PlannerBadgeStrip {
        objectName: "selectedAppStrip"
        visible: root.picker.appRules.count > 0
        Layout.fillWidth: true
        Layout.preferredHeight: 24
        rules: root.picker.appRules
        onRemove: ruleId => root.picker.removeRule(ruleId)
    }
    RowLayout {
        Layout.fillWidth: true

        PlainLabel {
            text: root.picker.listTitle
            font: Theme.caption
            color: Theme.textSecondary
        }
        Item { Layout.fillWidth: true }
        PlannerCheckBox {
            text: qsTr("Selected only")
            checked: root.picker.selectedOnly
            onToggled: root.picker.selectedOnly = checked
        }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
        // two rows at least: on a short screen the list gives up its height before Done is cut
        Layout.minimumHeight: 48

        Row {
            anchors.centerIn: parent
            visible: root.picker.loading
            spacing: 8

            BusyIndicator {
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 18
                running: root.picker.loading
            }
            PlainLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Loading apps…")
                font: Theme.caption
                color: Theme.textSecondary
            }
        }
        // One Tab stop: the focus goes to the current row, the arrows move it.
        ListView {
            objectName: "appList"
            anchors.fill: parent
            visible: !root.picker.loading && count > 0
            clip: true
            spacing: 4
            boundsBehavior: Flickable.StopAtBounds
            activeFocusOnTab: true
            keyNavigationEnabled: true
            model: root.picker.apps
            ScrollBar.vertical: ScrollBar {}
            Accessible.role: Accessible.List
            Accessible.name: root.picker.listTitle
            // a list filled after it was made has no current row yet
            onActiveFocusChanged: if (activeFocus && currentIndex < 0 && count > 0) currentIndex = 0

            delegate: PlannerAppRow {
                required property int index

                width: ListView.view.width
                focus: ListView.isCurrentItem
                onClicked: {
                    ListView.view.currentIndex = index;
                    root.picker.toggleApp(bundleId);
                }
            }
        }
        PlannerEmptyState {
            anchors.fill: parent
            visible: !root.picker.loading && root.picker.apps.count === 0
            symbol: "magnifyingglass"
            title: root.picker.emptyTitle
            message: root.picker.emptyMessage
        }
    }
    PlainLabel {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: qsTr("Selecting a browser allows every website in that browser.")
        font: Theme.caption
        color: Theme.textSecondary
    }
}
