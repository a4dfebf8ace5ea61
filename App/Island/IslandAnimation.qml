import QtQuick

// The island's own curve for expanding, collapsing and resizing.
NumberAnimation {
    duration: 400
    easing.type: Easing.BezierSpline
    easing.bezierCurve: [0.22, 1.0, 0.36, 1.0, 1.0, 1.0]
}
