// No "pragma ComponentBehavior: Bound" here: MonthGrid writes a "pressed" context property into
// each day's context on every press, which a bound delegate's internal context refuses with a
// warning per day. So the delegates below reach `root` through their context, which always holds
// it, and the linter's advice to bind them is switched off for them alone. The model's dates are
// read only so that a binding follows them; Qt 6.4's linter does not know the date type.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// The cargo date picker: one month under its own header; days after today cannot be picked.
// Which day is shown, later than today or pickable is the cargo model's to say: months count
// from 0 here, as MonthGrid counts them, and from 1 in C++. By keyboard, Tab stops at one day (the
// shown one, or the 1st), the arrows move by a day or a week across months, Space or Return picks.
ColumnLayout {
    id: root

    required property DailyShipViewModel cargo
    required property int shownYear
    required property int shownMonth
    required property int shownDay
    required property color textColor
    required property color greyColor
    required property color accentColor

    signal picked()

    // shownMonth is 0 until the card's binding sets it, and MonthGrid refuses month -1
    property int month: Math.max(0, shownMonth - 1)
    property int year: shownYear
    /** The day of the shown month the arrows moved to; 0 before they move in it. */
    property int movedDay: 0
    /** The day of the shown month that Tab stops at: where the arrows went, else the shown day
        in its month, else the 1st. */
    readonly property int keyDay: movedDay > 0 ? movedDay : (year === shownYear && month === shownMonth - 1 ? shownDay : 1)

    function stepMonth(delta) {
        const first = new Date(year, month + delta, 1);
        month = first.getMonth();
        year = first.getFullYear();
    }
    function moveKey(fromYear, fromMonth, fromDay, days) {
        const next = new Date(fromYear, fromMonth, fromDay + days);
        if (cargo.isAfterToday(next.getFullYear(), next.getMonth() + 1, next.getDate()))
            return;
        month = next.getMonth();
        year = next.getFullYear();
        movedDay = next.getDate();
        // the grid makes the cells of a new month first
        Qt.callLater(focusKeyDay);
    }
    function focusKeyDay() {
        const cells = grid.contentItem.children;
        for (let i = 0; i < cells.length; ++i) {
            if (cells[i].month === month && cells[i].day === keyDay)
                cells[i].forceActiveFocus(Qt.TabFocusReason);
        }
    }

    spacing: 10
    onShownYearChanged: year = shownYear
    onShownMonthChanged: month = shownMonth - 1
    onMonthChanged: movedDay = 0

    RowLayout {
        Layout.fillWidth: true
        PlainLabel {
            Layout.fillWidth: true
            text: grid.title
            font: Theme.semibold(Theme.callout)
            color: root.textColor
        }
        SymbolButton {
            symbol: "chevron.left"
            color: root.greyColor
            compact: true
            help: qsTr("Previous month")
            onClicked: root.stepMonth(-1)
        }
        SymbolButton {
            objectName: "nextMonth"
            symbol: "chevron.right"
            color: root.greyColor
            compact: true
            help: qsTr("Next month")
            // Qt 6.4's linter knows no QDate; today is read so that a new day re-asks (the
            // directive names no category: its name changed after Qt 6.4)
            enabled: root.cargo.today, root.cargo.hasMonthAfter(root.year, root.month + 1) // qmllint disable
            opacity: enabled ? 1 : 0.3
            onClicked: root.stepMonth(1)
        }
    }
    // qmllint disable unqualified
    DayOfWeekRow {
        Layout.fillWidth: true
        delegate: PlainLabel {
            required property string shortName
            text: shortName
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.eyebrow.pixelSize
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
            id: cell
            required property int day
            required property int month
            required property int year
            // reading today and the shown date first makes these follow them
            readonly property bool later: root.cargo.today, root.cargo.isAfterToday(year, month + 1, day)
            readonly property bool chosen: root.cargo.shownDate, root.cargo.isShownDay(year, month + 1, day)
            text: day
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            // room for the focus ring around the figures rather than over them
            topPadding: 5
            bottomPadding: 5
            font.pixelSize: Theme.caption.pixelSize
            font.weight: chosen ? Font.Bold : Font.Normal
            color: chosen ? root.accentColor : root.textColor
            opacity: later ? 0.3 : (month === grid.month ? 1 : 0.45)
            // the day with the keyboard stays a Tab stop until it loses it (Qt refuses to stop one then)
            activeFocusOnTab: activeFocus || (month === grid.month && day === root.keyDay)
            Accessible.role: Accessible.Button
            Accessible.name: root.cargo.spokenDay(year, month + 1, day)
            Accessible.selected: chosen
            Accessible.onPressAction: cell.pick()
            Keys.onSpacePressed: cell.pick()
            Keys.onReturnPressed: cell.pick()
            Keys.onEnterPressed: cell.pick()
            Keys.onLeftPressed: root.moveKey(year, month, day, -1)
            Keys.onRightPressed: root.moveKey(year, month, day, 1)
            Keys.onUpPressed: root.moveKey(year, month, day, -7)
            Keys.onDownPressed: root.moveKey(year, month, day, 7)
            FocusRing {
                radius: 5
            }
            function pick() {
                if (root.cargo.pickDay(year, month + 1, day))
                    root.picked();
            }
        }
        onClicked: date => {
            if (root.cargo.pickDay(date.getFullYear(), date.getMonth() + 1, date.getDate()))
                root.picked();
        }
    }
    // qmllint enable unqualified
    PlainLabel {
        Layout.fillWidth: true
        text: qsTr("Sessions belong to the day they started.")
        font: Theme.footnote
        color: root.greyColor
        wrapMode: Text.Wrap
    }
}
