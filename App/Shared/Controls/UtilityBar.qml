import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// The last row of the expanded island and of the planner's window: a hairline, then Insights at
// the left and Contact (when the build has a site), Settings and Quit at the right.
ColumnLayout {
    id: root

    required property bool reduceMotion
    // Contact's tooltip; empty in a build without the product's site, which has no page to open
    property string contactHelp: ""
    // what a screen reader hears after each action's name (the island's time left)
    property string description: ""

    signal openDashboard
    signal contact
    signal openSettings
    signal quit

    spacing: 6

    Rectangle {
        color: Theme.stroke
        implicitHeight: 1
        Layout.fillWidth: true
    }

    RowLayout {
        spacing: 12
        Layout.fillWidth: true

        UtilityAction {
            title: qsTr("Insights")
            symbol: "chart.bar.xaxis"
            help: qsTr("Open the dashboard")
            reduceMotion: root.reduceMotion
            Accessible.description: root.description
            onTriggered: root.openDashboard()
        }
        Item { Layout.fillWidth: true }
        UtilityAction {
            title: qsTr("Contact")
            symbol: "envelope"
            help: root.contactHelp
            visible: root.contactHelp !== ""
            reduceMotion: root.reduceMotion
            Accessible.description: root.description
            onTriggered: root.contact()
        }
        UtilityAction {
            title: qsTr("Settings")
            symbol: "gearshape"
            help: qsTr("Open Quillmark settings")
            reduceMotion: root.reduceMotion
            Accessible.description: root.description
            onTriggered: root.openSettings()
        }
        UtilityAction {
            title: qsTr("Quit")
            symbol: "power"
            help: qsTr("Quit Quillmark")
            reduceMotion: root.reduceMotion
            Accessible.description: root.description
            onTriggered: root.quit()
        }
    }
}
