import QtQuick
import QtQuick.Layouts
import Quillmark

// One work target as a removable chip, as wide as its container.
Rectangle {
    id: root

    required property string label
    required property string bundleId
    required property string removeLabel

    signal remove

    implicitWidth: 200
    implicitHeight: 32
    radius: 5
    color: Theme.background

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 4
        spacing: 6

        PlannerRuleIcon {
            bundleId: root.bundleId
        }
        Text {
            Layout.fillWidth: true
            text: root.label
            font: Theme.caption
            color: Theme.textPrimary
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        PlannerRemoveButton {
            label: root.removeLabel
            onClicked: root.remove()
        }
    }
}
