import QtQuick

// A Loader whose item is made in the turn after its window's first frame, so that the window
// shows what it opens on (its header and top cards) before the parts below the fold are made.
// While hidden (a dashboard still loading) it waits for the first frame that shows it.
// Made at once then, not incubated a slice at a time: Qt 6.4 leaves the layouts of an item that a
// frame polished while it was half made unarranged, and leaks the objects of an incubation
// cancelled half way. The file holding its component must not be bound: Qt 6.4's Loader refuses
// to make a bound component.
Loader {
    id: root

    /** Marks it for the tests and the screens, which wait until it is loaded. */
    readonly property bool madeAfterFirstFrame: true

    active: false

    // in a turn of its own, not inside the frame
    Timer {
        id: afterFrame
        interval: 0
        onTriggered: root.active = true
    }
    Connections {
        target: root.Window.window
        enabled: !root.active
        function onFrameSwapped() {
            if (root.visible)
                afterFrame.start();
        }
    }
}
