import QtQuick
import QtQuick.Layouts
import Quillmark

// The session planner in a window of its own, for desktops that cannot give the island the
// keyboard: what the expanded island offers without a session, the planner and the utility bar,
// with the island's margins on the window's background. Escape closes it.
FocusScope {
    id: root

    required property PlannerContext context
    required property ViewActions actions
    property MotionPreference motion: null

    readonly property bool reduceMotion: motion !== null && motion.reduce

    // what no control took: an open popup closes on Escape first
    Keys.onEscapePressed: root.actions.trigger("onClose")

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: 32
        anchors.rightMargin: 32
        anchors.topMargin: 12
        anchors.bottomMargin: 20
        spacing: 12

        IslandPlannerView {
            objectName: "planner"
            Layout.fillWidth: true
            Layout.fillHeight: true
            focus: true
            context: root.context
            reduceMotion: root.reduceMotion
        }
        UtilityBar {
            Layout.fillWidth: true
            reduceMotion: root.reduceMotion
            onOpenDashboard: root.actions.trigger("onOpenDashboard")
            onOpenSettings: root.actions.trigger("onOpenSettings")
            onQuit: root.actions.trigger("onQuit")
        }
    }
}
