import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Quillmark

// The session planner in the expanded island: heading, the day's cargo, what counts as work, the
// duration and "Start session"; the work picker takes its whole place while open. Each planner
// starts afresh. Return anywhere in it presses Start (when it can start). Given less height than
// it needs (the island stops at its largest size), the part between the heading and the start
// area scrolls, so the heading and "Start session" always show. The picker takes the keyboard when
// it opens and gives it back to the button that opened it when it closes.
FocusScope {
    id: root

    required property PlannerContext context
    required property bool reduceMotion

    readonly property PlannerModel planner: context.createPlanner(root)
    readonly property bool picking: planner.picking
    // The picker's list grows into whatever the island offers; ask for about the island's full height.
    readonly property real pickerHeight: 500
    // The control that had the keyboard when the picker opened, and how it had it. The picker is
    // shown only once they are known, as showing it moves the keyboard.
    property Item pickerOpener: null
    property int pickerOpenerReason: Qt.OtherFocusReason
    property bool pickerShown: false

    implicitHeight: picking ? pickerHeight
                            : heading.implicitHeight + body.implicitHeight + 2 * content.spacing + startArea.implicitHeight
    Component.onCompleted: planner.loadDefaultWorkList()
    onPickingChanged: {
        if (picking) {
            const opener = Window.activeFocusItem;
            pickerOpener = opener;
            // the templates' Control: the style's Control is a type of its own that buttons do not derive from
            const control = opener as T.Control;
            pickerOpenerReason = control && control.visualFocus ? Qt.TabFocusReason : Qt.OtherFocusReason;
            pickerShown = true;
            return;
        }
        pickerShown = false;
        if (pickerOpener)
            pickerOpener.forceActiveFocus(pickerOpenerReason);
        pickerOpener = null;
    }


    ColumnLayout {
        id: content

        anchors.fill: parent
        spacing: Theme.blockSpacing
        focus: !root.pickerShown
        visible: opacity > 0
        opacity: root.picking ? 0 : 1
        Behavior on opacity {
            enabled: !root.reduceMotion
            NumberAnimation { duration: 160; easing.type: Easing.OutCubic }
        }
        Keys.onReturnPressed: root.planner.start(true)
        Keys.onEnterPressed: root.planner.start(true)

        ColumnLayout {
            id: heading

            Layout.fillWidth: true
            spacing: 6

            PlainLabel {
                text: qsTr("Focus session")
                font: Theme.title
                color: Theme.textPrimary
            }
            PlainLabel {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: qsTr("Choose a goal and what counts as work.")
                font: Theme.body
                color: Theme.textSecondary
            }
        }
        Flickable {
            id: scroller

            objectName: "plannerScroller"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: body.implicitHeight
            contentWidth: width
            contentHeight: body.implicitHeight
            clip: contentHeight > height
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            // When the island's height cuts the body short, the bar stays up so the hidden part is
            // not missed. It waits for the overflow to outlast the island's opening (400 ms): until
            // then the body is taller than its slot and keepEndInView moves it, and a bar shown as
            // needed, or at once, would flash.
            ScrollBar.vertical: ScrollBar {
                id: bar

                objectName: "plannerScrollBar"
                policy: overflowHeld.overflowing ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }
            Timer {
                id: overflowHeld

                readonly property bool overflows: scroller.contentHeight > scroller.height + 0.5
                property bool overflowing: false

                interval: 500
                onOverflowsChanged: if (overflows) restart(); else { stop(); overflowing = false; }
                onTriggered: overflowing = overflows
                Component.onCompleted: if (overflows) restart()
            }
            // Cut short (under an update banner, or with a long work list), the body gives up its
            // top, the day's cargo, and keeps the end in view: the work list's last rows, the
            // duration and the custom field with its error line.
            function keepEndInView() { contentY = Math.max(0, contentHeight - height) }
            onContentHeightChanged: keepEndInView()
            onHeightChanged: keepEndInView()

            // A column, not a layout: in the island its width comes late, and a layout nesting the
            // sections was laid out at no width, then at its own, and gave up ("Polish loop
            // detected") with rows left where they were: the custom field over the chips.
            Column {
                id: body

                objectName: "plannerBody"
                // a bar that stays up takes its width from the body rather than covering it
                width: scroller.width - (overflowHeld.overflowing ? bar.width + 4 : 0)
                spacing: Theme.blockSpacing
                bottomPadding: 4

                ColumnLayout {
                    width: parent.width
                    spacing: 20

                    Loader {
                        active: root.context.cargo !== null
                        visible: active
                        Layout.fillWidth: true
                        // Not Bound, as Qt 6.4's Loader refuses that: the linter cannot tell root in here.
                        // qmllint disable unqualified
                        sourceComponent: DailyShipView {
                            model: root.context.cargo
                            exploresDay: true
                            opensRunning: false
                            reduceMotion: root.reduceMotion
                            onOpenSession: sessionId => root.context.openCargoSession(sessionId)
                            onExploreDay: day => root.context.exploreCargoDay(day)
                        }
                        // qmllint enable unqualified
                    }
                    PlannerWorkSection {
                        Layout.fillWidth: true
                        planner: root.planner
                    }
                    PlannerDurationSection {
                        Layout.fillWidth: true
                        planner: root.planner
                    }
                }
            }
        }
        ColumnLayout {
            id: startArea

            Layout.fillWidth: true
            spacing: 12

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                color: Theme.stroke
            }
            // Wraps: a storage error's text is far wider than the island.
            ErrorMessage {
                objectName: "startError"
                Layout.fillWidth: true
                text: root.planner.startError
                background: Theme.islandFill
            }
            // The wrapper watches the pointer for the tooltip, which says why the button cannot
            // start.
            Item {
                Layout.fillWidth: true
                implicitHeight: startButton.implicitHeight

                HoverHandler {
                    id: startHover
                }
                PlainToolTip {
                    visible: startHover.hovered
                    text: root.planner.startTooltip
                }

                PlannerButton {
                    id: startButton

                    objectName: "startButton"
                    width: parent.width
                    kind: "primary"
                    text: root.planner.startLabel
                    busy: root.planner.starting
                    // a Tab stop even when it cannot start, heard as unavailable with the reason,
                    // so a user who cannot see it learns why; start() then does nothing
                    available: root.planner.canStart
                    Accessibility.unavailable: !root.planner.canStart
                    Accessible.description: root.planner.startTooltip
                    // a click leaves the keyboard where it was: with the button, it came by keyboard
                    onClicked: root.planner.start(startButton.activeFocus)
                }
            }
        }
    }
    // Buttons take no keyboard on a click: a click anywhere in the planner brings the keyboard
    // into it, so Return then starts the session instead of pressing a control outside it. Over
    // everything, it lets each press through to what is under it.
    MouseArea {
        anchors.fill: parent
        z: 1
        onPressed: mouse => {
            if (!root.activeFocus)
                (root.pickerShown ? pickerSlot : content).forceActiveFocus(Qt.MouseFocusReason);
            mouse.accepted = false;
        }
    }
    Loader {
        id: pickerSlot

        anchors.fill: parent
        active: root.pickerShown
        focus: root.pickerShown
        // Not Bound, as Qt 6.4's Loader refuses that: the linter cannot tell root in here.
        sourceComponent: IslandWorkPicker {
            focus: true
            picker: root.planner.picker // qmllint disable unqualified
        }
        // The keyboard goes to where the picker starts it, shown as the opener's was, a turn later:
        // given while the picker is still being made, it was not told to a screen reader.
        onLoaded: {
            const first = (item as IslandWorkPicker).firstStop();
            if (first)
                Qt.callLater(() => first.forceActiveFocus(root.pickerOpenerReason));
        }
    }
}
