pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillmark

// The compact dashboard's two latest sessions, or a quiet note while there are none.
ColumnLayout {
    id: root

    required property DashboardPresenter presenter

    spacing: 10

    RowLayout {
        Layout.fillWidth: true
        PlainLabel {
            Layout.fillWidth: true
            text: qsTr("Recent sessions")
            font: Theme.semibold(Theme.callout)
            color: Theme.textPrimary
        }
        TextLink {
            objectName: "viewAllSessions"
            text: qsTr("View all")
            font: Theme.footnote
            color: Theme.textSecondary
            onClicked: root.presenter.openDetailed()
        }
    }
    RowLayout {
        objectName: "noRecents"
        visible: root.presenter.compactRecents.count === 0
        Layout.fillWidth: true
        Layout.topMargin: 14
        Layout.bottomMargin: 14
        spacing: 12
        SymbolIcon {
            Layout.preferredWidth: 19
            Layout.preferredHeight: 19
            name: "clock"
            color: Theme.textSecondary
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3
            PlainLabel {
                text: qsTr("A little time for what matters.")
                font: Theme.medium(Theme.callout)
                color: Theme.textPrimary
            }
            PlainLabel {
                text: qsTr("Your finished sessions will appear here.")
                font: Theme.footnote
                color: Theme.textSecondary
            }
        }
    }
    ColumnLayout {
        visible: root.presenter.compactRecents.count > 0
        Layout.fillWidth: true
        spacing: 0
        Repeater {
            model: root.presenter.compactRecents
            delegate: CompactSessionRow {
                Layout.fillWidth: true
                onClicked: root.presenter.openSession(sessionId)
            }
        }
    }
}
