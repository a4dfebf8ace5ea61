import QtQuick
import QtQuick.Controls
import Quillmark

// The popup of every finished session of the shown day. Its list is made only while it shows.
// (Not a bound file: Qt 6.4's Loader refuses to make a bound component.)
Popup {
    id: root

    required property DailyShipViewModel cargo
    required property color textColor
    required property color greyColor
    required property color goldColor

    signal openSession(string sessionId)

    // the list's own heading, the day
    Accessibility.name: root.cargo.dayListTitle
    focus: true
    padding: 18
    margins: 8
    background: CargoPopupGround {}
    // an unbound component reaches `root` through its context, which the linter cannot follow
    // qmllint disable unqualified
    contentItem: Loader {
        active: root.visible
        sourceComponent: CargoDayList {
            cargo: root.cargo
            textColor: root.textColor
            greyColor: root.greyColor
            goldColor: root.goldColor
            onOpenSession: sessionId => {
                root.close();
                root.openSession(sessionId);
            }
        }
    }
    // qmllint enable unqualified
}
