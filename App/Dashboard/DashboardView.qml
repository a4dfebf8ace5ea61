import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// The insights dashboard: the header, a hairline, and one scrolling column with the error line,
// the cards of the shown snapshot, or the loading indicator. Ctrl+R refreshes in this window.
Rectangle {
    id: root

    required property DashboardPresenter presenter

    implicitWidth: 960
    implicitHeight: 760
    color: Theme.background

    Shortcut {
        sequence: "Ctrl+R"
        onActivated: root.presenter.reload()
    }

    ColumnLayout {
        // never laid out narrower than 800; on a short screen the cards scroll in what is left
        width: Math.max(root.width, 800)
        height: root.height
        spacing: 0

        DashboardHeader {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.pageMargin
            Layout.rightMargin: Theme.pageMargin
            Layout.topMargin: 24
            Layout.bottomMargin: 20
            presenter: root.presenter
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Qt.rgba(Theme.stroke.r, Theme.stroke.g, Theme.stroke.b, 0.6)
        }
        Flickable {
            id: scroller
            objectName: "dashboardScroller"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            contentWidth: width
            contentHeight: column.implicitHeight + 2 * Theme.pageMargin
            ScrollBar.vertical: ScrollBar {}
            KeyScroller {
                flickable: scroller
            }

            ColumnLayout {
                id: column
                x: Theme.pageMargin
                y: Theme.pageMargin
                width: scroller.width - 2 * Theme.pageMargin
                spacing: Theme.cardGap

                DashboardErrorLine {
                    objectName: "errorLine"
                    visible: root.presenter.showsError
                    text: qsTr("Couldn’t refresh Insights. Try refreshing again.")
                    error: root.presenter.lastError
                }
                DashboardCards {
                    objectName: "cards"
                    Layout.fillWidth: true
                    visible: root.presenter.hasSnapshot
                    presenter: root.presenter
                }
                DashboardLoading {
                    objectName: "loading"
                    visible: root.presenter.showsLoading
                    text: qsTr("Loading your insights…")
                }
            }
        }
    }
}
