pragma ComponentBehavior: Bound
import QtQuick
import Quillmark

// The work apps as chips, one under another, in the settings window's colours; a chip's remove
// button stores the shortened list at once.
Column {
    id: root

    required property SettingsViewModel look
    required property SettingsWorkAppsModel workApps
    /** Where the keyboard goes when the last chip is removed. */
    property Item afterLast: null

    // After a removal: the keyboard moves to the chip that took its place, else the one above.
    function focusChipNear(index: int) {
        KeyboardFocus.recover(null, [chips.itemAt(index), chips.itemAt(index - 1), root.afterLast]);
    }

    spacing: 10

    Repeater {
        id: chips
        model: root.workApps.ruleRows
        delegate: PlannerRuleChip {
            required property string ruleId
            required property int index

            objectName: "workAppChip"
            width: root.width
            fillColor: root.look.windowColor
            textColor: root.look.textColor
            markColor: root.look.secondaryTextColor
            onRemove: {
                // asked before the chip goes, as its delegate's names go with it
                Qt.callLater(root.focusChipNear, index); // qmllint disable
                root.workApps.remove(ruleId);
            }
        }
    }
}
