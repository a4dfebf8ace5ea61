pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// The first-run window: the band, the step (sliding and fading as it changes, or swapped at once
// under reduce motion), the save error, the footer and the skip-tracking alert.
Item {
    id: root

    required property OnboardingFlowModel flow
    required property PermissionsModel permissions
    // none: animate as usual
    property MotionPreference motion
    required property ViewActions actions
    required property color backgroundColor
    required property color textColor
    required property color secondaryTextColor

    readonly property bool reduceMotion: root.motion ? root.motion.reduce : false

    function stepComponent(step: int): Component {
        switch (step) {
        case 0: return welcomeStep;
        case 1: return trackingStep;
        case 2: return browsersStep;
        case 3: return extrasStep;
        }
        return goalStep;
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    // Return presses continue while it is enabled, unless a text field, a dialog or the picker takes it.
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: root.flow.canContinue && !root.flow.confirmingSkipTracking && !root.flow.picking
                 && !OnboardingRules.takesReturn(root.Window.activeFocusItem)
        onActivated: root.flow.handleContinue()
    }

    // the keyboard stays on the footer's button as the step changes: the new step is said, once
    // the keyboard has settled (see onStepChanged)
    Announcement {
        id: stepAnnouncement
        objectName: "stepAnnouncement"
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        OnboardingHeroBand {
            id: band
            objectName: "band"
            Layout.fillWidth: true
            Layout.preferredHeight: 174
            flow: root.flow
        }
        StackView {
            id: steps
            objectName: "steps"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            initialItem: root.stepComponent(root.flow.step)
            // a layout, not a place: heard as an unnamed "layered pane" around the step's first
            // control, and that before the control itself
            Accessible.ignored: true

            readonly property int slide: root.flow.movingForward ? width : -width

            replaceEnter: Transition {
                ParallelAnimation {
                    NumberAnimation { property: "x"; from: steps.slide; to: 0; duration: 240; easing.type: Easing.InOutQuad }
                    NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 240; easing.type: Easing.InOutQuad }
                }
            }
            replaceExit: Transition {
                ParallelAnimation {
                    NumberAnimation { property: "x"; from: 0; to: -steps.slide; duration: 240; easing.type: Easing.InOutQuad }
                    NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 240; easing.type: Easing.InOutQuad }
                }
            }

            Connections {
                target: root.flow
                function onStepChanged() {
                    const leaving = steps.currentItem;
                    // the ring follows where the keyboard goes only if it showed where it was
                    const focus = root.Window.activeFocusItem;
                    const reason = focus && focus.visualFocus === true ? Qt.TabFocusReason : Qt.OtherFocusReason;
                    steps.replace(null, root.stepComponent(root.flow.step), {},
                                  root.reduceMotion ? StackView.Immediate : StackView.ReplaceTransition);
                    if (!root.reduceMotion)
                        bandFade.restart();
                    // a control of the old step, or "Back" on the first, kept the keyboard; once the
                    // footer has followed the step
                    const entering = steps.currentItem;
                    // a screen reader cuts each utterance off with the next: the step is said last,
                    // after the keyboard has moved and the footer's button has taken its new name
                    Qt.callLater(() => {
                        KeyboardFocus.recover(leaving, [entering, footer], reason);
                        if (root) // null once the window has closed meanwhile
                            stepAnnouncement.text = root.flow.stepAnnouncement;
                    });
                }
            }
        }
        OnboardingFooter {
            id: footer
            objectName: "footer"
            Layout.fillWidth: true
            flow: root.flow
        }
    }
    OpacityAnimator {
        id: bandFade
        target: band
        from: 0.3
        to: 1
        duration: 240
    }

    // A step's page: the step's view and, after a failed save, the message under it.
    component StepPage: Flickable {
        id: page
        default property alias content: column.data
        contentWidth: width
        contentHeight: column.implicitHeight + 40
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        KeyScroller {
            flickable: page
        }
        ColumnLayout {
            id: column
            x: Theme.pageMargin
            y: 20
            width: page.width - 2 * Theme.pageMargin
            spacing: 12
        }
    }
    component SaveError: PlainLabel {
        objectName: "saveError"
        Layout.fillWidth: true
        visible: root.flow.saveError.length > 0
        text: root.flow.saveError
        font: Theme.caption
        color: Theme.driftText
        wrapMode: Text.Wrap
    }

    Component {
        id: welcomeStep
        StepPage {
            OnboardingWelcomeStep {
                Layout.fillWidth: true
                goal: root.flow.goalName
                reduceMotion: root.reduceMotion
                onGoalEdited: text => root.flow.goalName = text
            }
            SaveError {}
        }
    }
    Component {
        id: trackingStep
        StepPage {
            OnboardingTrackingStep {
                Layout.fillWidth: true
                permissions: root.permissions
            }
            SaveError {}
        }
    }
    Component {
        id: browsersStep
        StepPage {
            OnboardingBrowsersStep {
                Layout.fillWidth: true
                permissions: root.permissions
                reduceMotion: root.reduceMotion
            }
            SaveError {}
        }
    }
    Component {
        id: extrasStep
        StepPage {
            OnboardingExtrasStep {
                Layout.fillWidth: true
                permissions: root.permissions
            }
            SaveError {}
        }
    }
    Component {
        id: goalStep
        StepPage {
            OnboardingGoalStep {
                Layout.fillWidth: true
                flow: root.flow
            }
            SaveError {}
        }
    }

    Dialog {
        id: skipAlert
        objectName: "skipAlert"
        anchors.centerIn: parent
        width: 420
        modal: true
        visible: root.flow.confirmingSkipTracking
        closePolicy: Popup.CloseOnEscape
        title: qsTr("Quillmark would just be a timer")
        Accessibility.name: title
        padding: 22
        topPadding: 10
        bottomPadding: 18
        onClosed: root.flow.cancelSkipTracking()
        // every opening starts on the default, whichever button answered last time
        onOpened: alertEnable.forceActiveFocus()
        PopupFocus {
            popup: skipAlert
            focusesFirst: false
        }
        Overlay.modal: Rectangle {
            color: Qt.rgba(0, 0, 0, 0.55)
        }
        background: Rectangle {
            radius: Theme.dialogRadius
            color: Theme.surface
            border.width: 1
            border.color: Theme.stroke
        }
        header: PlainLabel {
            padding: 22
            bottomPadding: 0
            text: skipAlert.title
            font: Theme.dialogTitle
            color: Theme.textPrimary
            wrapMode: Text.Wrap
        }
        contentItem: PlainLabel {
            text: qsTr("Without activity tracking, Quillmark cannot tell focused work from drift. Sessions still count time, but focus totals stay at zero, your daily cargo stays empty, and insights have nothing to show.")
                  + "\n\n" + qsTr("You can turn it on later in Settings → Privacy.")
            font: Theme.callout
            lineHeight: 1.15
            color: Theme.textSecondary
            wrapMode: Text.Wrap
        }
        footer: Item {
            implicitHeight: buttons.implicitHeight + 22
            RowLayout {
                id: buttons
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.leftMargin: 22
                anchors.rightMargin: 22
                spacing: Theme.buttonSpacing
                Item {
                    Layout.fillWidth: true
                }
                OnboardingAlertButton {
                    objectName: "alertCancel"
                    text: qsTr("Cancel")
                    onClicked: root.flow.cancelSkipTracking()
                }
                OnboardingAlertButton {
                    objectName: "alertContinueWithout"
                    text: qsTr("Continue without it")
                    destructive: true
                    onClicked: root.flow.continueWithoutTracking()
                }
                OnboardingAlertButton {
                    id: alertEnable
                    objectName: "alertEnable"
                    text: qsTr("Enable tracking")
                    prominent: true
                    focus: true
                    onClicked: root.flow.enableTrackingFromAlert()
                }
            }
        }
    }
}
