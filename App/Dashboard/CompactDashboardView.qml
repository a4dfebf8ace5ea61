import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// The compact dashboard: a header with the range menu, refresh and the session button; a scrolling
// column with the day's cargo, today, apps and websites, the two latest sessions and the goals;
// and a footer that leads to the full dashboard. Ctrl+R refreshes in this window.
Rectangle {
    id: root

    required property DashboardPresenter presenter
    property bool goalsExpanded: false
    property MotionPreference motion: null

    implicitWidth: 660
    implicitHeight: 730
    color: Theme.background

    Shortcut {
        sequence: "Ctrl+R"
        onActivated: root.presenter.reload()
    }

    ColumnLayout {
        // never laid out narrower than 620; on a short screen the cards scroll in what is left
        width: Math.max(root.width, 620)
        height: root.height
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.narrowPageMargin
            Layout.rightMargin: Theme.narrowPageMargin
            Layout.topMargin: 26
            Layout.bottomMargin: 14
            spacing: 10

            PipMascot {
                Layout.preferredWidth: 31
                Layout.preferredHeight: 35
                size: 30
                mood: "happy"
                Accessible.ignored: true
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.subtitleSpacing
                PlainLabel {
                    text: qsTr("Insights")
                    font: Theme.semibold(Theme.title)
                    color: Theme.textPrimary
                }
                PlainLabel {
                    Layout.fillWidth: true
                    text: qsTr("Quillmark · your focus, at a glance")
                    elide: Text.ElideRight
                    font: Theme.footnote
                    color: Theme.textSecondary
                }
            }
            AbstractButton {
                id: rangeMenuButton
                objectName: "rangeMenuButton"
                focusPolicy: Qt.TabFocus
                leftPadding: 6
                rightPadding: 6
                topPadding: 4
                bottomPadding: 4
                implicitWidth: implicitContentWidth + leftPadding + rightPadding
                implicitHeight: implicitContentHeight + topPadding + bottomPadding
                text: root.presenter.range
                // the menu is made the first time it opens, not with every window
                readonly property bool menuShown: (rangeMenu.item as AppMenu)?.visible ?? false
                Accessibility.name: qsTr("Period for app and website insights")
                PlainToolTip {
                    visible: rangeMenuButton.hovered && !rangeMenuButton.menuShown
                    text: qsTr("Period for app and website insights")
                }
                background: Rectangle {
                    radius: Theme.controlRadius
                    color: rangeMenuButton.hovered || rangeMenuButton.menuShown ? Theme.surface : "transparent"
                }
                FocusRing {
                    radius: Theme.controlRadius
                }
                contentItem: RowLayout {
                    spacing: 4
                    PlainLabel {
                        text: rangeMenuButton.text
                        font.family: Theme.caption.family
                        font.pixelSize: Theme.caption.pixelSize
                        font.weight: Font.Medium
                        color: Theme.textPrimary
                    }
                    SymbolIcon {
                        Layout.preferredWidth: 8
                        Layout.preferredHeight: 8
                        name: "chevron.down"
                        color: Theme.textSecondary
                    }
                }
                onClicked: {
                    rangeMenu.active = true;
                    (rangeMenu.item as AppMenu).popup(rangeMenuButton, 0, rangeMenuButton.height + 2);
                }

                // qmllint disable unqualified
                Loader {
                    id: rangeMenu
                    active: false
                    sourceComponent: AppMenu {
                        objectName: "rangeMenu"
                        Repeater {
                            model: root.presenter.ranges
                            delegate: AppMenuItem {
                                required property string rangeText
                                required property string rangeName
                                required property bool selected
                                text: rangeName
                                checkable: true
                                checked: selected
                                onTriggered: root.presenter.range = rangeText
                            }
                        }
                    }
                }
                // qmllint enable unqualified
            }
            SymbolButton {
                objectName: "refreshButton"
                symbol: "arrow.clockwise"
                symbolSize: 12
                help: qsTr("Refresh activity (Ctrl+R)")
                accessibleName: qsTr("Refresh activity")
                onClicked: root.presenter.reload()
            }
            DashboardSessionButton {
                objectName: "sessionButton"
                text: root.presenter.sessionButtonText
                symbol: root.presenter.sessionButtonSymbol
                font: Theme.semibold(Theme.caption)
                radius: 8
                leftPadding: 13
                rightPadding: 13
                topPadding: 9
                bottomPadding: 9
                ink: Theme.onAccent
                onClicked: root.presenter.startSession()
            }
        }

        Flickable {
            id: scroller
            objectName: "compactScroller"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            contentWidth: width
            contentHeight: column.implicitHeight + 16
            ScrollBar.vertical: ScrollBar {}
            KeyScroller {
                flickable: scroller
            }

            ColumnLayout {
                id: column
                x: Theme.narrowPageMargin
                width: scroller.width - 2 * Theme.narrowPageMargin
                spacing: 18

                DashboardErrorLine {
                    objectName: "errorLine"
                    visible: root.presenter.showsError
                    text: qsTr("Couldn’t refresh your activity. Try refreshing again.")
                    error: root.presenter.lastError
                }
                DailyShipView {
                    objectName: "cargo"
                    Layout.fillWidth: true
                    visible: root.presenter.hasSnapshot
                    model: root.presenter.cargo
                    exploresDay: false
                    opensRunning: true
                    reduceMotion: root.motion ? root.motion.reduce : false
                    onOpenSession: sessionId => root.presenter.openSession(sessionId)
                    onOpenRunning: root.presenter.startSession()
                }
                CompactTodayView {
                    objectName: "todayBlock"
                    Layout.fillWidth: true
                    visible: root.presenter.hasSnapshot
                    model: root.presenter.today
                }
                // Below the fold: made after the window's first frame, in the Tab order and the
                // accessibility tree where they stand. This file is not bound for it, so its
                // components reach `root` through their context, which the linter cannot follow.
                // qmllint disable unqualified
                LaterLoader {
                    objectName: "lowerSections"
                    Layout.fillWidth: true
                    visible: root.presenter.hasSnapshot
                    sourceComponent: ColumnLayout {
                        spacing: column.spacing

                        InsightsActivityCard {
                            objectName: "activityCard"
                            activities: root.presenter.compactActivities
                        }
                        CompactRecentsSection {
                            objectName: "recentsSection"
                            Layout.fillWidth: true
                            presenter: root.presenter
                        }
                        CompactGoalsSection {
                            objectName: "goalsSection"
                            Layout.fillWidth: true
                            presenter: root.presenter
                            expanded: root.goalsExpanded
                            onExpandedChanged: root.goalsExpanded = expanded
                        }
                    }
                }
                // qmllint enable unqualified
                DashboardLoading {
                    objectName: "loading"
                    visible: root.presenter.showsLoading
                    text: qsTr("Loading your activity…")
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.stroke
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.narrowPageMargin
            Layout.rightMargin: Theme.narrowPageMargin
            Layout.topMargin: 13
            Layout.bottomMargin: 13
            PlainLabel {
                Layout.fillWidth: true
                text: qsTr("A little focus goes a long way.")
                elide: Text.ElideRight
                font: Theme.footnote
                color: Theme.textSecondary
            }
            AbstractButton {
                id: fullDashboard
                objectName: "fullDashboardButton"
                focusPolicy: Qt.TabFocus
                text: qsTr("Full dashboard")
                Accessible.name: text
                implicitWidth: implicitContentWidth
                implicitHeight: implicitContentHeight
                background: null
                contentItem: RowLayout {
                    spacing: 4
                    opacity: fullDashboard.pressed ? 0.6 : 1
                    PlainLabel {
                        text: fullDashboard.text
                        font: Theme.medium(Theme.footnote)
                        color: Theme.textSecondary
                    }
                    SymbolIcon {
                        Layout.preferredWidth: 9
                        Layout.preferredHeight: 9
                        name: "arrow.up.right"
                        color: Theme.textSecondary
                    }
                }
                onClicked: root.presenter.openDetailed()
                FocusRing {
                    anchors.margins: -3
                    radius: 4
                }
            }
        }
    }
}
