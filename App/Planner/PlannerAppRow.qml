import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// One app of the work picker: icon, name (and "All websites" for a browser), the selection mark.
// The whole row toggles the app. Its list is one Tab stop: the arrows move between rows, Space or
// Return toggles the one with the focus, so a row takes the focus only from its list.
CheckBox {
    id: root

    required property string bundleId
    required property string name
    required property bool selected
    required property bool isBrowser

    text: name
    checked: selected
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    padding: 0
    leftPadding: 12
    rightPadding: 12
    implicitHeight: 44
    Accessibility.value: selected ? qsTr("Selected") : qsTr("Not selected")

    indicator: null
    contentItem: RowLayout {
        spacing: 12

        PlannerRuleIcon {
            bundleId: root.bundleId
            iconSize: 24
            symbolSize: 20
            Layout.preferredWidth: 24
            Layout.alignment: Qt.AlignVCenter
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.subtitleSpacing

            PlainLabel {
                Layout.fillWidth: true
                text: root.name
                font: Theme.body
                color: Theme.textPrimary
                elide: Text.ElideRight
                maximumLineCount: 1
                Accessible.ignored: true
            }
            PlainLabel {
                visible: root.isBrowser
                text: qsTr("All websites")
                font: Theme.caption
                color: Theme.textSecondary
            }
        }
        Item {
            Layout.minimumWidth: 8
        }
        SymbolIcon {
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
            name: root.selected ? "checkmark.circle.fill" : "circle"
            color: root.selected ? Theme.green : Theme.textSecondary
        }
    }
    background: Rectangle {
        radius: Theme.largeControlRadius
        color: PlannerStyle.appRowBackground(root.selected, root.hovered)
    }
    FocusRing {
        radius: Theme.largeControlRadius
        // the arrows move the focus between rows; a click never gives a row the focus
        shown: root.activeFocus
    }
}
