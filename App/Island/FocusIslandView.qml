import QtQuick
import Quillmark

// The island: a black strip hanging from the top of the screen with Pip, and while a session
// runs its clock and progress rim; expanded, the planner or the running session below it.
// The window around it is transparent and lets clicks through.
// Not "pragma ComponentBehavior: Bound": Qt 6.4's Loader refuses to build a bound component. So the
// linter cannot tell that the loaded items below are built in this file's context, where "root" is
// this item, and its unqualified-access check is off inside those Loaders alone.
Item {
    id: root

    required property IslandViewModel viewModel
    required property MotionPreference motion
    // The planner's services; without them the planner's place stays empty.
    property PlannerContext planner: null

    readonly property bool animate: !root.motion.reduce

    Item {
        id: island

        // The place and size as they animate, drawn in whole device pixels until they arrive: a
        // frame that moved the island by less than a pixel repainted and resent all of it.
        property real movingX: root.viewModel.leadingOffset
        property real movingWidth: root.viewModel.islandWidth
        property real movingHeight: root.viewModel.islandHeight

        objectName: "island"
        x: root.viewModel.animationStep(island.movingX, root.viewModel.leadingOffset, Screen.devicePixelRatio)
        width: root.viewModel.animationStep(island.movingWidth, root.viewModel.islandWidth, Screen.devicePixelRatio)
        height: root.viewModel.animationStep(island.movingHeight, root.viewModel.islandHeight, Screen.devicePixelRatio)
        clip: true

        Behavior on movingX { enabled: root.animate; IslandAnimation {} }
        Behavior on movingWidth { enabled: root.animate; IslandAnimation {} }
        Behavior on movingHeight { enabled: root.animate; IslandAnimation {} }

        IslandShape {
            anchors.fill: parent
            cornerRadius: root.viewModel.cornerRadius
        }
        // The content's column: a tooltip kept inside it clears the ears and the rounded corners,
        // past which the window's shape cuts it off.
        Item {
            id: contentColumn

            x: root.viewModel.expandedPadding
            width: parent.width - 2 * root.viewModel.expandedPadding
            height: parent.height
        }

        Item {
            id: header

            width: parent.width
            height: root.viewModel.notchHeight

            Item {
                id: leadingSlot

                x: root.viewModel.leading > 0 ? root.viewModel.outerPadding : 0
                width: Math.max(root.viewModel.leading - root.viewModel.outerPadding, 0)
                height: parent.height

                Row {
                    id: pipGroup

                    x: root.viewModel.expanded ? 0 : parent.width - width
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    rightPadding: 4

                    PipMascot {
                        objectName: "islandPip"
                        anchors.verticalCenter: parent.verticalCenter
                        size: root.viewModel.pipSize
                        mood: root.viewModel.drifting ? "drift" : "happy"
                        // the button over it speaks for it
                        Accessible.ignored: true

                        // The data file's trouble, and websites the session counts but cannot
                        // see, show collapsed too, as a badge on Pip's shoulder; opened, the
                        // island says what it is.
                        Rectangle {
                            objectName: "dataFileMark"
                            x: parent.width - width * 0.7
                            y: -height * 0.2
                            width: Math.max(Math.round(root.viewModel.pipSize / 2), 6)
                            height: width
                            radius: width / 2
                            visible: root.viewModel.warnings !== ""
                            color: Theme.errorTextOn(Theme.islandFill)
                            border.color: Theme.islandFill
                            border.width: 1
                        }
                    }
                    PlainLabel {
                        objectName: "driftTag"
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("drift")
                        font: root.viewModel.driftTagFont
                        color: Theme.driftText
                        visible: opacity > 0
                        opacity: root.viewModel.drifting ? 1 : 0
                        Behavior on opacity { enabled: root.animate; NumberAnimation { duration: 250 } }
                    }
                }
                // Qt Quick Templates, which the button is made of, kept the island's first
                // picture waiting 10-20 ms, and the button draws nothing until it has the focus:
                // it is built once its file has loaded after that picture, or at once when the
                // island opens first.
                Loader {
                    id: pipButtonSlot

                    anchors.fill: pipGroup
                    active: root.viewModel.controlsLoaded || root.viewModel.expanded
                    Component.onCompleted: setSource("IslandPipButton.qml", {
                        viewModel: root.viewModel
                    })
                }
                // Until the button is built, a click on Pip still opens the island.
                Item {
                    anchors.fill: pipGroup
                    TapHandler {
                        enabled: pipButtonSlot.item === null
                        onTapped: root.viewModel.toggle()
                    }
                }
            }

            Item {
                id: trailingSlot

                x: root.viewModel.leading + root.viewModel.notchWidth
                width: Math.max(root.viewModel.trailing - root.viewModel.outerPadding, 0)
                height: parent.height
                visible: root.viewModel.trailing > 0

                // Each clock is built only where it shows: a hidden one would still be laid out
                // every second.
                Loader {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    active: root.viewModel.expanded
                    // by its file, as the opened content below: it imports Qt Quick Controls,
                    // which the collapsed island does without
                    Component.onCompleted: setSource("IslandHeaderTrailing.qml", {
                        viewModel: root.viewModel,
                        toolTipArea: contentColumn
                    })
                }
                Loader {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    active: !root.viewModel.expanded && root.viewModel.running
                    sourceComponent: IslandClockSide {
                        viewModel: root.viewModel // qmllint disable unqualified
                    }
                }
            }
        }

        Item {
            id: progressRow

            y: header.height
            width: parent.width
            height: root.viewModel.running ? root.viewModel.progressHeight : 0

            Loader {
                x: root.viewModel.expandedPadding
                width: parent.width - 2 * root.viewModel.expandedPadding
                height: parent.height
                active: root.viewModel.expanded
                sourceComponent: IslandSessionProgress {
                    viewModel: root.viewModel // qmllint disable unqualified
                }
            }
        }

        Item {
            id: expandedContent

            objectName: "expandedContent"
            y: progressRow.y + progressRow.height
            x: (parent.width - width) / 2
            width: root.viewModel.expandedWidth
            height: Math.min(island.height - y, root.viewModel.maxExpandedHeight)
            visible: opacity > 0
            // Enters from 5 px above, fading in, and leaves the same way.
            opacity: root.viewModel.expanded ? 1 : 0
            transform: Translate {
                y: root.viewModel.expanded ? 0 : -5
                Behavior on y { enabled: root.animate; NumberAnimation { duration: 250; easing.type: Easing.OutQuad } }
            }
            Behavior on opacity { enabled: root.animate; NumberAnimation { duration: 250; easing.type: Easing.OutQuad } }

            // Built only while expanded or fading out: collapsed, none of it shows, and its clock
            // and figures would still be laid out every second. Its types load when it is first
            // built (the island's host loads them once the collapsed island has drawn).
            Loader {
                anchors.fill: parent
                active: root.viewModel.expanded || expandedContent.visible
                focus: true
                Component.onCompleted: setSource("IslandExpandedContent.qml", {
                    viewModel: root.viewModel,
                    motion: root.motion,
                    planner: root.planner
                })
            }
        }

        // Its progress and drift come from the view model.
        IslandSessionRim {
            anchors.fill: parent
            visible: !root.viewModel.expanded && root.viewModel.running
            feed.viewModel: root.viewModel
            bottomInset: root.viewModel.outerPadding
            Accessible.role: Accessible.ProgressBar
            Accessible.name: qsTr("Session progress")
            Accessibility.value: root.viewModel.progressAccessibleValue
        }
    }

    // a session that started or ended while the keyboard is elsewhere
    Announcement {
        objectName: "announcement"
        text: root.viewModel.announcement
    }
}
