import QtQuick
import QtQuick.Templates as T
import Quillmark

// One of a planner's tabs (Apps, Websites): a planner button in the "choice" look with a count,
// heard as a page tab that says whether it is the open one. `selected` comes from the model; a
// click only reports itself (onClicked), so the model stays the one truth.
T.TabButton {
    id: root

    property bool selected: false
    readonly property color labelColor: PlannerStyle.buttonLabel("choice", selected, enabled, hovered, pressed)
    property string detail: ""

    checkable: false
    autoExclusive: false
    checked: root.selected
    Accessibility.selected: root.selected
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    leftPadding: 12
    rightPadding: 12
    topPadding: 8
    bottomPadding: 8
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(34, implicitContentHeight + topPadding + bottomPadding)
    opacity: PlannerStyle.buttonOpacity(enabled)
    font: PlannerStyle.strongCallout

    contentItem: PlannerButtonLabel {
        text: root.text
        font: root.font
        color: root.labelColor
        detail: root.detail
    }
    background: PlannerButtonBackground {
        button: root
        kind: "choice"
        selected: root.selected
    }
    FocusRing {
        radius: Theme.largeControlRadius
    }
}
