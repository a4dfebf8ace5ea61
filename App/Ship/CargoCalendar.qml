// No "pragma ComponentBehavior: Bound" here: MonthGrid writes a "pressed" context property into
// each day's context on every press, which a bound delegate's internal context refuses with a
// warning per day.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// The cargo date picker: one month under its own header; days after today cannot be picked.
// Which day is shown, later than today or pickable is the cargo model's to say: months count
// from 0 here, as MonthGrid counts them, and from 1 in C++.
ColumnLayout {
    id: root

    required property DailyShipViewModel cargo
    required property int shownYear
    required property int shownMonth
    required property color textColor
    required property color greyColor
    required property color accentColor

    signal picked()

    property int month: shownMonth - 1
    property int year: shownYear

    function stepMonth(delta) {
        const first = new Date(year, month + delta, 1);
        month = first.getMonth();
        year = first.getFullYear();
    }

    spacing: 10
    onShownYearChanged: year = shownYear
    onShownMonthChanged: month = shownMonth - 1

    RowLayout {
        Layout.fillWidth: true
        PlainLabel {
            Layout.fillWidth: true
            text: grid.title
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: root.textColor
        }
        CargoIconButton {
            symbol: "chevron.left"
            color: root.greyColor
            label: qsTr("Previous month")
            onClicked: root.stepMonth(-1)
        }
        CargoIconButton {
            objectName: "nextMonth"
            symbol: "chevron.right"
            color: root.greyColor
            label: qsTr("Next month")
            enabled: root.cargo.today, root.cargo.hasMonthAfter(root.year, root.month + 1)
            opacity: enabled ? 1 : 0.3
            onClicked: root.stepMonth(1)
        }
    }
    DayOfWeekRow {
        Layout.fillWidth: true
        delegate: PlainLabel {
            required property string shortName
            text: shortName
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 9
            color: root.greyColor
        }
    }
    MonthGrid {
        id: grid
        objectName: "monthGrid"
        Layout.fillWidth: true
        month: root.month
        year: root.year
        delegate: PlainLabel {
            required property int day
            required property int month
            required property int year
            // reading today and the shown date first makes these follow them
            readonly property bool later: root.cargo.today, root.cargo.isAfterToday(year, month + 1, day)
            readonly property bool chosen: root.cargo.shownDate, root.cargo.isShownDay(year, month + 1, day)
            text: day
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 11
            font.weight: chosen ? Font.Bold : Font.Normal
            color: chosen ? root.accentColor : root.textColor
            opacity: later ? 0.3 : (month === grid.month ? 1 : 0.45)
        }
        onClicked: date => {
            if (root.cargo.pickDay(date.getFullYear(), date.getMonth() + 1, date.getDate()))
                root.picked();
        }
    }
    PlainLabel {
        Layout.fillWidth: true
        text: qsTr("Sessions belong to the day they started.")
        font.pixelSize: 10
        color: root.greyColor
        wrapMode: Text.Wrap
    }
}
