import QtQuick
import Quillmark

// The planner as the expanded island lays it out: 416 px of content inside 32 px margins, on black,
// and, as there, in what is left when the window is cut to a small screen.
Window {
    id: root

    required property PlannerContext context

    width: 480
    height: Math.max(planner.implicitHeight + 12 + 20, 200)
    color: "black"

    IslandPlannerView {
        id: planner

        objectName: "planner"
        x: 32
        y: 12
        width: 416
        height: root.height - y - 20
        focus: true
        context: root.context
        reduceMotion: true
    }
}
