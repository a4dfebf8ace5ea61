pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// The "Daily cargo" card: day navigation, the ship with the day's coins beside it and a footer, or
// the error box. The narrow layout (a host that explores days itself) has no popups.
Rectangle {
    id: root

    required property DailyShipModel model
    required property bool exploresDay
    required property bool opensRunning
    required property bool reduceMotion
    // what a screen reader hears after each control's own description (the island's time left)
    property string hint: ""

    signal openSession(string sessionId)
    signal openRunning()
    signal exploreDay(double day)

    readonly property bool wide: !exploresDay
    readonly property real padding: wide ? 16 : 12
    readonly property real sceneHeight: wide ? 132 : 96
    readonly property real panelWidth: wide ? 142 : 112
    readonly property color accent: Theme.accent
    readonly property color grey: Theme.textSecondary
    readonly property color light: Theme.textPrimary
    readonly property color gold: Theme.cargoGold

    implicitWidth: wide ? 560 : 380
    implicitHeight: content.implicitHeight + 2 * padding
    radius: Theme.cardRadius
    color: Theme.cargoGround
    border.color: Qt.rgba(accent.r, accent.g, accent.b, 0.1)
    border.width: 1

    DailyShipViewModel {
        id: cargo
        model: root.model
        hint: root.hint
    }

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: root.padding
        spacing: 4

        RowLayout {
            id: header
            Layout.fillWidth: true
            spacing: 7

            PlainLabel {
                text: qsTr("Daily cargo")
                font: Theme.semibold(Theme.callout)
                color: root.light
            }
            TextLink {
                objectName: "showToday"
                visible: !cargo.showsToday
                text: qsTr("Today")
                font: Theme.medium(Theme.eyebrow)
                color: root.accent
                Accessible.description: cargo.hint
                // it hides as today shows: pressed from the keyboard, the keyboard goes on to the next day control
                onClicked: {
                    cargo.showToday();
                    KeyboardFocus.recover(this, [previousDayButton]);
                }
            }
            Item { Layout.fillWidth: true }
            SymbolButton {
                id: previousDayButton
                objectName: "previousDay"
                symbol: "chevron.left"
                color: root.grey
                compact: true
                help: qsTr("Previous day")
                Accessible.description: cargo.hint
                onClicked: cargo.previousDay()
            }
            PlainLabel {
                visible: !root.wide
                Layout.minimumWidth: 52
                horizontalAlignment: Text.AlignHCenter
                text: cargo.dateLabel
                font: Theme.medium(Theme.footnote)
                color: root.grey
                // the label as shown, then the day in full
                Accessible.description: cargo.spokenDate
            }
            AbstractButton {
                id: dateButton
                objectName: "dateButton"
                visible: root.wide
                implicitWidth: Math.max(68, implicitContentWidth)
                implicitHeight: 24
                Accessibility.name: qsTr("Choose cargo date, %1").arg(cargo.spokenDate)
                onClicked: calendarPopup.open()
                // no id inside: an id would stop the button's default content from being deferred
                contentItem: Item {
                    implicitWidth: children[0].implicitWidth
                    Row {
                        anchors.centerIn: parent
                        spacing: 5
                        PlainLabel {
                            anchors.verticalCenter: parent.verticalCenter
                            text: cargo.dateLabel
                            font: Theme.medium(Theme.footnote)
                            color: root.grey
                        }
                        SymbolIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 7
                            height: 7
                            name: "chevron.down"
                            color: root.grey
                        }
                    }
                }
                background: null
                FocusRing {
                    radius: 5
                }

                CargoCalendarPopup {
                    id: calendarPopup
                    objectName: "calendarPopup"
                    y: dateButton.height + 4
                    x: dateButton.width - width
                    width: 280
                    cargo: cargo
                    textColor: root.light
                    greyColor: root.grey
                    accentColor: root.accent
                }
                PopupFocus {
                    popup: calendarPopup
                    focusesFirst: false
                }
            }
            SymbolButton {
                objectName: "nextDay"
                symbol: "chevron.right"
                color: root.grey
                compact: true
                help: qsTr("Next day")
                Accessible.description: cargo.hint
                enabled: !cargo.showsToday
                opacity: cargo.showsToday ? 0.3 : 1
                onClicked: {
                    cargo.nextDay();
                    // at today it gives way, and the keyboard goes to the other day control
                    if (!enabled)
                        KeyboardFocus.recover(this, [previousDayButton]);
                }
            }
        }

        Item {
            objectName: "errorBox"
            visible: cargo.errorText.length > 0
            Layout.fillWidth: true
            Layout.preferredHeight: root.sceneHeight
            PlainToolTip {
                visible: errorHover.hovered
                text: cargo.errorText
            }
            HoverHandler { id: errorHover }

            Column {
                anchors.centerIn: parent
                spacing: 10
                PlainLabel {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Couldn’t load this day’s cargo.")
                    font: Theme.caption
                    color: root.grey
                }
                TextLink {
                    objectName: "tryAgain"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Try again")
                    font: Theme.caption
                    color: root.accent
                    Accessible.description: cargo.hint
                    onClicked: cargo.retry()
                }
            }
        }

        RowLayout {
            visible: cargo.errorText.length === 0
            Layout.fillWidth: true
            spacing: 4

            CargoShipScene {
                objectName: "scene"
                Layout.fillWidth: true
                Layout.preferredHeight: root.sceneHeight
                cargo: cargo
                opensRunning: root.opensRunning
                reduceMotion: root.reduceMotion
                onOpenSession: sessionId => root.openSession(sessionId)
                onOpenRunning: root.openRunning()
            }

            ColumnLayout {
                // wider only where the interface font needs more for the caption's one line
                readonly property real fittedWidth: Math.max(root.panelWidth, Math.ceil(coinsCaption.implicitWidth))
                Layout.preferredWidth: fittedWidth
                Layout.maximumWidth: fittedWidth
                Layout.alignment: Qt.AlignVCenter
                spacing: 5

                Row {
                    spacing: 5
                    Accessible.name: cargo.coinsAccessibleText
                    PlainLabel {
                        objectName: "dayCoins"
                        text: cargo.dayCoins
                        font: root.wide ? Theme.coins : Theme.coinsNarrow
                        color: root.gold
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: Math.round(font.pixelSize * 0.65)
                        width: Math.min(implicitWidth, root.panelWidth - coinsWord.width - 5)
                    }
                    PlainLabel {
                        id: coinsWord
                        anchors.baseline: parent.children[0].baseline
                        text: cargo.coinsWord
                        font: Theme.medium(Theme.footnote)
                        color: root.gold
                    }
                }
                PlainLabel {
                    id: coinsCaption
                    objectName: "coinsCaption"
                    text: qsTr("1 coin = 1 focused minute")
                    font.pixelSize: Theme.eyebrow.pixelSize
                    color: root.grey
                }
                AbstractButton {
                    id: shippedButton
                    objectName: "shipped"
                    // Shown, it is a Tab stop: with no cube to explore (none shipped, or the day
                    // still loading) it is dimmed, heard as unavailable and does nothing.
                    topPadding: 6
                    bottomPadding: 4
                    Accessibility.name: cargo.shippedText
                    Accessibility.unavailable: !cargo.canExplore
                    Accessible.description: cargo.shippedDescription
                    // not over the day's list it opened, whose figures it would cover
                    PlainToolTip {
                        objectName: "shippedToolTip"
                        visible: shippedButton.hovered && cargo.canExplore && !dayListPopup.visible
                        text: qsTr("Explore every session from this day")
                    }
                    onClicked: {
                        if (!cargo.canExplore)
                            return;
                        if (root.exploresDay)
                            root.exploreDay(cargo.exploreDayInstant());
                        else
                            dayListPopup.open();
                    }
                    contentItem: Row {
                        spacing: 4
                        PlainLabel {
                            anchors.verticalCenter: parent.verticalCenter
                            text: cargo.shippedText
                            font: Theme.medium(Theme.footnote)
                            color: root.light
                            opacity: cargo.canExplore ? 1 : 0.5
                        }
                        SymbolIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: cargo.canExplore
                            width: 7
                            height: 7
                            name: "arrow.up.right"
                            color: root.light
                        }
                    }
                    background: null
                    FocusRing {
                        anchors.margins: -2
                        radius: 4
                    }

                    CargoDayListPopup {
                        id: dayListPopup
                        objectName: "dayListPopup"
                        y: shippedButton.height + 4
                        width: 340
                        cargo: cargo
                        textColor: root.light
                        greyColor: root.grey
                        goldColor: root.gold
                        onOpenSession: sessionId => root.openSession(sessionId)
                    }
                    PopupFocus {
                        popup: dayListPopup
                    }
                }
                PlainLabel {
                    visible: cargo.overflowNote.length > 0
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: cargo.overflowNote
                    font.pixelSize: Theme.eyebrow.pixelSize
                    color: root.grey
                }
            }
        }

        RowLayout {
            visible: cargo.errorText.length === 0
            Layout.fillWidth: true
            Layout.preferredHeight: 14
            spacing: 8

            PlainLabel {
                objectName: "footer"
                Layout.fillWidth: true
                text: cargo.footerText
                font.pixelSize: Theme.eyebrow.pixelSize
                color: root.grey
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            AbstractButton {
                id: runningIndicator
                objectName: "runningIndicator"
                visible: cargo.hasRunning
                enabled: root.opensRunning
                // without a running session to open (the island) it is a label, not a control
                focusPolicy: root.opensRunning ? Qt.StrongFocus : Qt.NoFocus
                // alone, "Loading" is heard as the app still loading: say what loads
                Accessibility.name: qsTr("Loading: your running session")
                Accessible.description: qsTr("Your running session joins the cargo when it ends.")
                PlainToolTip {
                    visible: runningIndicator.hovered
                    text: qsTr("Your running session joins the cargo when it ends.")
                }
                onClicked: root.openRunning()
                background: null
                FocusRing {
                    anchors.margins: -2
                    radius: 4
                }
                contentItem: Row {
                    spacing: 4
                    SymbolIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 10
                        height: 10
                        name: "shippingbox"
                        color: root.accent
                    }
                    PlainLabel {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Loading")
                        font.pixelSize: Theme.eyebrow.pixelSize
                        color: root.accent
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
}
