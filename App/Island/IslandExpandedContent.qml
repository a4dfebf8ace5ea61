import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// The opened island below its header: the data file's and the websites' warnings, the update
// banner, then the planner, or while a session runs the day's cargo and the running view, and the
// utility bar. A file of its own, loaded by FocusIslandView only when the island opens, so that
// the collapsed island's first frame needs neither these types nor Qt Quick Controls and Layouts.
Item {
    id: root

    required property IslandViewModel viewModel
    required property MotionPreference motion
    // The planner's services; without them the planner's place stays empty.
    required property PlannerContext planner

    readonly property real topInset: 12
    readonly property real bottomInset: 20
    // The natural height, not the rendered one, so the island can shrink again.
    readonly property real naturalHeight: stack.implicitHeight + topInset + bottomInset
    onNaturalHeightChanged: root.viewModel.reportExpandedContentHeight(naturalHeight)
    Component.onCompleted: root.viewModel.reportExpandedContentHeight(naturalHeight)

    ColumnLayout {
        id: stack

        x: root.viewModel.expandedPadding
        y: root.topInset
        width: parent.width - 2 * root.viewModel.expandedPadding
        // The running view pushes "End session" to the bottom and the planner takes
        // what is left (scrolling when that is too little); other content stays on top.
        height: root.viewModel.running || plannerSlot.active
                ? parent.height - root.topInset - root.bottomInset : implicitHeight
        spacing: 12

        ErrorMessage {
            objectName: "dataFileWarning"
            text: root.viewModel.dataFileWarning
            background: Theme.islandFill
            Layout.fillWidth: true
        }
        ErrorMessage {
            objectName: "sitesWarning"
            text: root.viewModel.sitesWarning
            background: Theme.islandFill
            Layout.fillWidth: true
        }
        IslandUpdateBanner {
            visible: root.viewModel.showsUpdateBanner
            version: root.viewModel.updateVersion
            reduceMotion: root.motion.reduce
            Layout.fillWidth: true
            onInstall: root.viewModel.installUpdate()
        }
        // A new planner each time the island opens without a session; it stays while
        // the content fades out (this content itself is built only then).
        Loader {
            id: plannerSlot

            objectName: "plannerSlot"
            active: root.planner !== null && root.viewModel.showsPlanner
            visible: active
            focus: true
            Layout.fillWidth: true
            Layout.fillHeight: true
            // Qt 6.4's Loader refuses a bound component: the linter cannot tell "root" is this file's.
            sourceComponent: IslandPlannerView {
                focus: true
                context: root.planner // qmllint disable unqualified
                reduceMotion: root.motion.reduce // qmllint disable unqualified
            }
        }
        // On a short screen the day's cargo gives up its height and scrolls, so the
        // running view with "End session" and the utility bar keep theirs.
        Flickable {
            id: cargoScroller

            objectName: "islandCargoScroller"
            visible: root.viewModel.running
            contentWidth: width
            contentHeight: cargoCard.implicitHeight
            clip: contentHeight > height
            interactive: contentHeight > height + 0.5
            boundsBehavior: Flickable.StopAtBounds
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: contentHeight
            Layout.maximumHeight: contentHeight
            // 16 to the running view, as the rest of the stack keeps 12
            Layout.bottomMargin: 4
            ScrollBar.vertical: ScrollBar {
                policy: cargoScroller.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }

            DailyShipView {
                id: cargoCard

                objectName: "islandCargo"
                width: cargoScroller.width - (cargoScroller.interactive ? 12 : 0)
                height: implicitHeight
                model: root.viewModel.cargo
                exploresDay: true
                opensRunning: false
                reduceMotion: root.motion.reduce
                hint: root.viewModel.controlDescription
                onOpenSession: sessionId => root.viewModel.openCargoSession(sessionId)
                onExploreDay: day => root.viewModel.exploreCargoDay(day)
            }
        }
        IslandRunningSessionView {
            visible: root.viewModel.running
            viewModel: root.viewModel
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: implicitHeight
        }
        UtilityBar {
            reduceMotion: root.motion.reduce
            description: root.viewModel.controlDescription
            contactHelp: root.viewModel.contactAvailable ? root.viewModel.contactHelp : ""
            Layout.fillWidth: true
            Layout.minimumHeight: implicitHeight
            onOpenDashboard: root.viewModel.openDashboard()
            onContact: root.viewModel.contact()
            onOpenSettings: root.viewModel.openSettings()
            onQuit: root.viewModel.quit()
        }
    }
}
