import QtQuick
import Quillmark

// The session planner in a window of its own, for desktops that cannot give the island the
// keyboard: the island's planner on the island's fill, with the island's margins.
FocusScope {
    id: root

    required property PlannerContext context
    property MotionPreference motion: null

    Rectangle {
        anchors.fill: parent
        color: Theme.islandFill
    }
    IslandPlannerView {
        objectName: "planner"
        anchors.fill: parent
        anchors.leftMargin: 32
        anchors.rightMargin: 32
        anchors.topMargin: 12
        anchors.bottomMargin: 20
        focus: true
        context: root.context
        reduceMotion: root.motion !== null && root.motion.reduce
    }
}
