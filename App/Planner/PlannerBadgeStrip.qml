pragma ComponentBehavior: Bound
import QtQuick
import Quillmark

// The chosen targets as badges in a sideways-scrolling strip, 24 px high. Removing a badge from
// the keyboard moves the keyboard to the badge that takes its place, else the one before it, else
// on to the next control.
ListView {
    id: root

    required property PlannerRuleListModel rules

    signal remove(string ruleId)

    function removeBadge(index: int, ruleId: string, hadFocus: bool) {
        root.remove(ruleId);
        // Qt 6.4's linter takes Qt.callLater for a property of type QJSValue, not the method it is
        // (the directive names no category: its name changed after Qt 6.4)
        if (hadFocus)
            Qt.callLater(root.focusBadgeNear, index); // qmllint disable
    }
    function focusBadgeNear(index: int) {
        if (root.count === 0) {
            const next = root.nextItemInFocusChain(true);
            if (next)
                next.forceActiveFocus(Qt.TabFocusReason);
            return;
        }
        const kept = Math.min(index, root.count - 1);
        root.positionViewAtIndex(kept, ListView.Contain);
        const badge = root.itemAtIndex(kept) as PlannerSelectionBadge;
        if (badge)
            badge.focusRemove();
    }

    implicitHeight: 24
    orientation: ListView.Horizontal
    spacing: 4
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    // room after the last badge, for its focus ring; a margin, as this file's components are
    // bound and Qt 6.4 cannot make a bound footer (it logged "Component is not ready" and made none)
    rightMargin: 8
    model: rules

    delegate: PlannerSelectionBadge {
        required property string ruleId
        required property int index

        onRemove: root.removeBadge(index, ruleId, removeHasFocus)
    }
}
