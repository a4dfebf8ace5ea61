import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// The last row of the expanded island: a hairline, then Insights at the left and Contact (when the
// build has a site), Settings and Quit at the right.
ColumnLayout {
    id: root

    required property IslandViewModel viewModel
    required property bool reduceMotion

    spacing: 6

    Rectangle {
        color: Theme.stroke
        implicitHeight: 1
        Layout.fillWidth: true
    }

    RowLayout {
        spacing: 12
        Layout.fillWidth: true

        IslandUtilityAction {
            title: qsTr("Insights")
            symbol: "chart.bar.xaxis"
            help: qsTr("Open the dashboard")
            reduceMotion: root.reduceMotion
            onTriggered: root.viewModel.openDashboard()
        }
        Item { Layout.fillWidth: true }
        IslandUtilityAction {
            title: qsTr("Contact")
            symbol: "envelope"
            help: root.viewModel.contactHelp
            // a build without the product's site has no page to open
            visible: root.viewModel.contactAvailable
            reduceMotion: root.reduceMotion
            onTriggered: root.viewModel.contact()
        }
        IslandUtilityAction {
            title: qsTr("Settings")
            symbol: "gearshape"
            help: qsTr("Open Quillmark settings")
            reduceMotion: root.reduceMotion
            onTriggered: root.viewModel.openSettings()
        }
        IslandUtilityAction {
            title: qsTr("Quit")
            symbol: "power"
            help: qsTr("Quit Quillmark")
            reduceMotion: root.reduceMotion
            onTriggered: root.viewModel.quit()
        }
    }
}
