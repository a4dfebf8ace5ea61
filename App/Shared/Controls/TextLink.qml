import QtQuick
import QtQuick.Controls
import Quillmark

// A text button without a bezel, for every window ("Manage" and "Show all 5 goals" on the
// dashboards, "Today" on the cargo card, "Disconnect" and "Skip" in the onboarding, "Open" in
// About). It behaves alike everywhere: a Tab stop that a click does not focus, pressed by Space
// and Return as any button (KeyboardHabits) and by a screen reader's action, heard as a button
// named by its text, a hand cursor, underlined while hovered, dimmed while pressed, ringed while
// it has keyboard focus. A place sets only how it looks: its font (from Theme's scale) and its
// colour.
AbstractButton {
    id: root

    property color color: Theme.textSecondary

    focusPolicy: Qt.TabFocus
    hoverEnabled: true
    font: Theme.caption
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    background: null
    contentItem: PlainLabel {
        text: root.text
        opacity: root.pressed ? 0.6 : 1
        font.family: root.font.family
        font.pixelSize: root.font.pixelSize
        font.weight: root.font.weight
        font.underline: root.hovered
        color: root.color
        // the button is heard by its text already
        Accessible.ignored: true
    }
    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
    FocusRing {
        anchors.margins: -Theme.focusRingOutset
        radius: 4
    }
}
