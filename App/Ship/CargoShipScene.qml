pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quillmark

// The ship with one cube per finished session and the running session's loading cube. The picture
// keeps its proportions and is centred; every part paints at its on-screen size.
Item {
    id: root

    required property DailyShipViewModel cargo
    required property bool opensRunning
    required property bool reduceMotion

    signal openSession(string sessionId)
    signal openRunning()

    readonly property rect picture: cargo.pictureRect(width, height)
    readonly property real pictureScale: picture.width / cargo.designWidth

    ShipHullItem {
        x: root.picture.x
        y: root.picture.y
        width: root.picture.width
        height: root.picture.height
    }

    Repeater {
        model: root.cargo.cubes
        delegate: Item {
            id: cube

            required property string sessionId
            required property double quality
            required property string summary
            required property string startTime
            required property double slotX
            required property double slotY
            required property bool hovered

            x: root.picture.x + slotX * root.pictureScale
            y: root.picture.y + (slotY - (hovered ? 2 : 0)) * root.pictureScale
            width: root.cargo.cubeDesignSize.width * root.pictureScale
            height: root.cargo.cubeDesignSize.height * root.pictureScale
            opacity: 0

            Component.onCompleted: opacity = 1
            Behavior on opacity {
                enabled: !root.reduceMotion
                NumberAnimation { duration: 250; easing.type: Easing.InOutQuad }
            }
            Behavior on y {
                enabled: !root.reduceMotion
                NumberAnimation { duration: 140; easing.type: Easing.OutQuad }
            }

            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            // two sessions alike are told apart by their start; the summary, which holds the
            // title, goes in last, so a "%1" typed in it is not filled in
            Accessible.name: qsTr("%2, %1").arg(startTime).arg(summary)
            Accessible.description: root.cargo.cubeDescription
            Accessible.onPressAction: root.openSession(cube.sessionId)
            Keys.onSpacePressed: root.openSession(cube.sessionId)
            Keys.onReturnPressed: root.openSession(cube.sessionId)
            PlainToolTip {
                visible: cubeArea.containsMouse
                text: cube.summary
            }

            ShipCargoCubeItem {
                anchors.fill: parent
                quality: cube.quality
                highlighted: cube.hovered || cube.activeFocus
            }
            FocusRing {
                anchors.margins: -2
                radius: 4
            }
            MouseArea {
                id: cubeArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onEntered: root.cargo.enterCube(cube.sessionId)
                onExited: root.cargo.exitCube(cube.sessionId)
                onClicked: root.openSession(cube.sessionId)
            }
        }
    }

    ShipCargoCubeItem {
        id: loadingCube
        visible: root.cargo.hasRunning
        x: root.picture.x + root.cargo.loadingX * root.pictureScale
        y: root.picture.y + root.cargo.loadingY * root.pictureScale
        width: root.cargo.cubeDesignSize.width * root.pictureScale
        height: root.cargo.cubeDesignSize.height * root.pictureScale
        loading: true

        activeFocusOnTab: root.opensRunning
        Accessible.role: root.opensRunning ? Accessible.Button : Accessible.StaticText
        Accessible.name: qsTr("Loading cargo")
        Accessible.onPressAction: if (root.opensRunning) root.openRunning()
        Keys.onSpacePressed: if (root.opensRunning) root.openRunning()
        Keys.onReturnPressed: if (root.opensRunning) root.openRunning()
        Accessible.description: root.opensRunning ? qsTr("Open the running session") : qsTr("Session in progress")
        PlainToolTip {
            visible: loadingArea.containsMouse
            text: root.cargo.loadingToolTip
        }

        MouseArea {
            id: loadingArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: root.opensRunning ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: if (root.opensRunning) root.openRunning()
        }
        FocusRing {
            anchors.margins: -2
            radius: 4
        }
    }

    ShipForegroundItem {
        x: root.picture.x
        y: root.picture.y
        width: root.picture.width
        height: root.picture.height
    }
}
