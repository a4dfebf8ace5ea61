pragma ComponentBehavior: Bound
import QtQuick
import Quillmark

// The work apps as chips, one under another, in the settings window's colours; a chip's remove
// button stores the shortened list at once.
Column {
    id: root

    required property SettingsViewModel look
    required property SettingsWorkAppsModel workApps

    spacing: 10

    Repeater {
        model: root.workApps.ruleRows
        delegate: PlannerRuleChip {
            required property string ruleId

            objectName: "workAppChip"
            width: root.width
            fillColor: root.look.windowColor
            textColor: root.look.textColor
            markColor: root.look.secondaryTextColor
            onRemove: root.workApps.remove(ruleId)
        }
    }
}
