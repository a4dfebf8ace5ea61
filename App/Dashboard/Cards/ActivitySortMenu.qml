import QtQuick
import Quillmark

// The order of the apps and websites card, made the first time it opens: most used or most drift.
AppMenu {
    id: root

    required property InsightsActivityListModel activities

    objectName: "sortMenuPopup"

    AppMenuItem {
        text: qsTr("Most used")
        onTriggered: root.activities.sortByDrift = false
    }
    AppMenuItem {
        text: qsTr("Most drift")
        onTriggered: root.activities.sortByDrift = true
    }
}
