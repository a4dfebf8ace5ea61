import QtQuick
import QtQuick.Layouts
import Quillmark

// The insights dashboard's cards, top to bottom. The two cards of a shared row fill its height,
// so they are drawn equally tall, as tall as the taller one needs.
ColumnLayout {
    id: root

    required property DashboardPresenter presenter

    spacing: 20

    DashboardCard {
        objectName: "todayStrip"
        title: qsTr("Today")
    }
    DashboardCard {
        objectName: "activityCard"
        title: qsTr("Apps and websites")
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.fillHeight: false
        spacing: 16
        DashboardCard {
            objectName: "scoreCard"
            Layout.preferredWidth: 1
            title: qsTr("Performance score")
            fillsHeight: true
        }
        BehaviourCard {
            objectName: "behaviourCard"
            Layout.preferredWidth: 1
            model: root.presenter.behaviour
            fillsHeight: true
        }
    }
    DashboardCard {
        objectName: "recentsList"
        title: qsTr("Recent sessions")
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.fillHeight: false
        spacing: 16
        DashboardCard {
            objectName: "goalsGlance"
            Layout.preferredWidth: 1
            title: qsTr("Goals")
            fillsHeight: true
        }
        DonutCard {
            objectName: "donutCard"
            Layout.preferredWidth: 1
            model: root.presenter.donut
            fillsHeight: true
        }
    }
    DashboardCard {
        objectName: "wallView"
        title: qsTr("This week")
    }
    DashboardCard {
        objectName: "unloggedCard"
        visible: root.presenter.hasSuggestions
        title: qsTr("Unlogged work")
    }
}
