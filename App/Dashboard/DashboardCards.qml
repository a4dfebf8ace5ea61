import QtQuick
import QtQuick.Layouts
import Quillmark

// The insights dashboard's cards, top to bottom. The two cards of a shared row fill its height,
// so they are drawn equally tall, as tall as the taller one needs.
ColumnLayout {
    id: root

    required property DashboardPresenter presenter

    spacing: Theme.cardGap

    TodayStrip {
        objectName: "todayStrip"
        today: root.presenter.todayStrip
    }
    InsightsActivityCard {
        objectName: "activityCard"
        activities: root.presenter.activities
    }
    // Below the fold: made after the window's first frame, in the Tab order and the
    // accessibility tree where they stand. This file is not bound for it, so its components
    // reach `root` through their context, which the linter cannot follow.
    // qmllint disable unqualified
    LaterLoader {
        objectName: "lowerCards"
        Layout.fillWidth: true
        sourceComponent: ColumnLayout {
            spacing: root.spacing

            RowLayout {
                Layout.fillWidth: true
                Layout.fillHeight: false
                spacing: Theme.blockSpacing
                ScoreCard {
                    objectName: "scoreCard"
                    Layout.preferredWidth: 1
                    score: root.presenter.score
                }
                BehaviourCard {
                    objectName: "behaviourCard"
                    Layout.preferredWidth: 1
                    model: root.presenter.behaviour
                    fillsHeight: true
                }
            }
            RecentsList {
                objectName: "recentsList"
                recents: root.presenter.recents
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.fillHeight: false
                spacing: Theme.blockSpacing
                GoalsGlance {
                    objectName: "goalsGlance"
                    Layout.preferredWidth: 1
                    goals: root.presenter.shownGoals
                    onManage: root.presenter.openGoals()
                }
                DonutCard {
                    objectName: "donutCard"
                    Layout.preferredWidth: 1
                    model: root.presenter.donut
                    fillsHeight: true
                }
            }
            WallView {
                objectName: "wallView"
                wall: root.presenter.wall
            }
            UnloggedCard {
                objectName: "unloggedCard"
                visible: root.presenter.hasSuggestions
                unlogged: root.presenter.unlogged
            }
        }
    }
    // qmllint enable unqualified
}
