import QtQuick
import Quillmark

// The chosen targets as badges in a sideways-scrolling strip, 24 px high.
ListView {
    id: root

    required property PlannerRuleListModel rules

    signal remove(string ruleId)

    implicitHeight: 24
    orientation: ListView.Horizontal
    spacing: 4
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    footer: Item { width: 8 }
    model: rules

    delegate: PlannerSelectionBadge {
        required property string ruleId

        onRemove: root.remove(ruleId)
    }
}
