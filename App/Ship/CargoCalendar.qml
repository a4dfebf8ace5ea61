// No "pragma ComponentBehavior: Bound" here: MonthGrid writes a "pressed" context property into
// each day's context on every press, which a bound delegate's internal context refuses with a
// warning per day.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// The cargo date picker: one month under its own header; days after today cannot be picked.
ColumnLayout {
    id: root

    required property date shownDate
    property date today: new Date()
    required property color textColor
    required property color greyColor
    required property color accentColor

    signal picked(date date)

    property int month: shownDate.getMonth()
    property int year: shownDate.getFullYear()

    function stepMonth(delta) {
        const first = new Date(year, month + delta, 1);
        month = first.getMonth();
        year = first.getFullYear();
    }

    spacing: 10
    onShownDateChanged: {
        month = shownDate.getMonth();
        year = shownDate.getFullYear();
    }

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
            symbol: "chevron.right"
            color: root.greyColor
            label: qsTr("Next month")
            enabled: root.year < root.today.getFullYear()
                     || (root.year === root.today.getFullYear() && root.month < root.today.getMonth())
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
            required property date date
            required property int day
            required property int month
            required property int year
            readonly property bool later: date > root.today
            readonly property bool chosen: year === root.shownDate.getFullYear()
                                          && month === root.shownDate.getMonth()
                                          && day === root.shownDate.getDate()
            text: day
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 11
            font.weight: chosen ? Font.Bold : Font.Normal
            color: chosen ? root.accentColor : root.textColor
            opacity: later ? 0.3 : (month === grid.month ? 1 : 0.45)
        }
        onClicked: date => {
            if (date <= root.today)
                root.picked(date);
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
