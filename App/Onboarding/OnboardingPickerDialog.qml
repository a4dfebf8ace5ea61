import QtQuick
import QtQuick.Controls
import Quillmark

// The planner's work picker in a modal popup over the onboarding window, open while the flow is
// picking. Every change in the picker is already in the flow's list, so closing it any way keeps
// them. (No bound components here: a Loader inside a Popup cannot make one.)
Popup {
    id: root

    required property OnboardingFlowModel flow

    objectName: "pickerPopup"
    // the picker's own heading
    Accessibility.name: qsTr("Allowed apps & sites")
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 520
    // on a short or scaled screen the window is cut, and the picker's list scrolls in what is left
    height: parent ? Math.min(560, parent.height - 2 * Theme.dialogMargin) : 560
    leftPadding: 32
    rightPadding: 32
    topPadding: 20
    bottomPadding: 20
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    visible: root.flow.picking
    onClosed: root.flow.closePicker()
    PopupFocus {
        popup: root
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

    Loader {
        anchors.fill: parent
        active: root.flow.picking
        focus: true
        sourceComponent: IslandWorkPicker {
            objectName: "workPicker"
            // Not Bound, as Qt 6.4's Loader refuses that: the linter cannot tell root in here.
            focus: true
            picker: root.flow.picker // qmllint disable unqualified
        }
    }
}
