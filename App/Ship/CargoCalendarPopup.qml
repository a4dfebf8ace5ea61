import QtQuick
import QtQuick.Controls
import Quillmark

// The cargo date picker's popup. The month is made only while the popup shows: its days are
// many items, which every cargo card would otherwise make with its window. (Not a bound file:
// Qt 6.4's Loader refuses to make a bound component.)
Popup {
    id: root

    required property DailyShipViewModel cargo
    required property color textColor
    required property color greyColor
    required property color accentColor

    Accessibility.name: qsTr("Choose cargo date")
    focus: true
    padding: 16
    margins: 8
    background: CargoPopupGround {}
    // the keyboard starts on the shown day
    onOpened: {
        const calendar = (contentItem as Loader).item as CargoCalendar;
        calendar.movedDay = 0;
        calendar.focusKeyDay();
    }
    // an unbound component reaches `root` through its context, which the linter cannot follow
    // qmllint disable unqualified
    contentItem: Loader {
        active: root.visible
        sourceComponent: CargoCalendar {
            cargo: root.cargo
            shownYear: root.cargo.shownYear
            shownMonth: root.cargo.shownMonth
            shownDay: root.cargo.shownDay
            textColor: root.textColor
            greyColor: root.greyColor
            accentColor: root.accentColor
            onPicked: root.close()
        }
    }
    // qmllint enable unqualified
}
