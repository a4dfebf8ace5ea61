pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// The insights dashboard's top band: Pip, "Insights" over the date or the running session, the
// range picker, refresh, the compact dashboard, and the session button.
RowLayout {
    id: root

    required property DashboardPresenter presenter

    spacing: 16

    PipMascot {
        Layout.preferredWidth: 32
        Layout.preferredHeight: 36
        size: 30
        mood: "happy"
        // beside the title it only decorates
        Accessible.ignored: true
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: Theme.subtitleSpacing
        PlainLabel {
            objectName: "headerTitle"
            text: qsTr("Insights")
            font: Theme.windowTitle
            color: Theme.textPrimary
        }
        // The green dot sits in the line's padding: a hidden item in a row layout kept its space
        // after the session ended.
        PlainLabel {
            objectName: "headerSubtitle"
            Layout.fillWidth: true
            leftPadding: root.presenter.showsRunning ? 12 : 0
            text: root.presenter.subtitle
            elide: Text.ElideRight
            maximumLineCount: 1
            font: Theme.caption
            color: Theme.textSecondary

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.presenter.showsRunning
                width: 6
                height: 6
                radius: 3
                color: Theme.accent
            }
        }
    }
    RoundedBox {
        implicitWidth: ranges.implicitWidth + 4
        implicitHeight: ranges.implicitHeight + 4
        radius: 9
        color: Theme.surface

        Row {
            id: ranges
            anchors.centerIn: parent
            spacing: 2
            Repeater {
                model: root.presenter.ranges
                // one of many: heard as a radio button that says whether it is the chosen range
                delegate: T.RadioButton {
                    id: rangeButton
                    required property string rangeText
                    required property string rangeName
                    required property bool selected

                    objectName: "range" + rangeText
                    focusPolicy: Qt.TabFocus
                    leftPadding: 12
                    rightPadding: 12
                    topPadding: 6
                    bottomPadding: 6
                    implicitWidth: implicitContentWidth + leftPadding + rightPadding
                    implicitHeight: implicitContentHeight + topPadding + bottomPadding
                    Accessibility.name: rangeName
                    checkable: false
                    autoExclusive: false
                    checked: selected
                    indicator: null
                    background: Rectangle {
                        radius: 7
                        color: rangeButton.selected ? Theme.stroke : "transparent"
                    }
                    FocusRing {
                        radius: 7
                    }
                    contentItem: PlainLabel {
                        text: rangeButton.rangeText
                        font.family: Theme.caption.family
                        font.pixelSize: Theme.caption.pixelSize
                        font.weight: Font.DemiBold
                        color: rangeButton.selected ? Theme.textPrimary : Theme.textSecondary
                    }
                    onClicked: root.presenter.range = rangeText
                }
            }
        }
    }
    SymbolButton {
        objectName: "refreshButton"
        symbol: "arrow.clockwise"
        help: qsTr("Refresh Insights")
        onClicked: root.presenter.reload()
    }
    SymbolButton {
        objectName: "compactButton"
        symbol: "rectangle.compress.vertical"
        help: qsTr("Open compact dashboard")
        onClicked: root.presenter.openCompact()
    }
    DashboardSessionButton {
        objectName: "sessionButton"
        text: root.presenter.sessionButtonText
        symbol: root.presenter.sessionButtonSymbol
        ink: Theme.greenInk
        onClicked: root.presenter.startSession()
    }
}
