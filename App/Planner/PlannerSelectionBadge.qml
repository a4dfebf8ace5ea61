import QtQuick
import Quillmark

// One chosen app or website as a capsule: icon, the label (cut at 180 px, so a long name leaves
// room for the others in the strip) and a remove mark; its border and mark light up under the
// pointer.
RoundedBox {
    id: root

    required property string label
    required property string bundleId
    required property string removeLabel

    readonly property bool hovering: hover.hovered
    readonly property bool removeHasFocus: removeButton.activeFocus

    signal remove

    function focusRemove() {
        removeButton.forceActiveFocus(Qt.TabFocusReason);
    }

    implicitWidth: row.implicitWidth + 6 + 2
    implicitHeight: 24
    radius: height / 2
    color: Theme.background
    borderWidth: 1
    borderColor: PlannerStyle.badgeBorder(root.hovering)

    HoverHandler {
        id: hover
    }
    Row {
        id: row

        x: 6
        height: parent.height
        spacing: 4

        PlannerRuleIcon {
            anchors.verticalCenter: parent.verticalCenter
            bundleId: root.bundleId
            iconSize: 14
            symbolSize: 11
        }
        PlainLabel {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, 180)
            elide: Text.ElideRight
            text: root.label
            font: Theme.caption
            color: Theme.textPrimary
        }
        PlannerRemoveButton {
            id: removeButton

            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: 16
            implicitHeight: 22
            markSize: 8
            label: root.removeLabel
            tint: PlannerStyle.badgeRemoveTint(root.hovering)
            onClicked: root.remove()
        }
    }
}
