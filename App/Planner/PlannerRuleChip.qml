import QtQuick
import QtQuick.Layouts
import Quillmark

// One work target as a removable chip, as wide as its container.
RoundedBox {
    id: root

    required property string label
    required property string bundleId
    required property string removeLabel
    // The planner's dark look by default; a light window passes its own colours.
    property color fillColor: Theme.background
    property color textColor: Theme.textPrimary
    property color markColor: Theme.textSecondary

    signal remove

    implicitWidth: 200
    implicitHeight: 32
    radius: 5
    color: root.fillColor

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 4
        spacing: 6

        PlannerRuleIcon {
            bundleId: root.bundleId
            symbolColor: root.markColor
        }
        PlainLabel {
            Layout.fillWidth: true
            text: root.label
            font: Theme.caption
            color: root.textColor
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        PlannerRemoveButton {
            label: root.removeLabel
            tint: root.markColor
            onClicked: root.remove()
        }
    }
}
