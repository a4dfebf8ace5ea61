pragma ComponentBehavior: Bound
import QtQuick
import Quillmark

// "Forgive a quick glance": one radio row per grace preset and the note below them.
SettingsGroup {
    id: root

    title: qsTr("Forgive a quick glance")

    Repeater {
        model: root.look.graceRows
        delegate: SettingRadioRow {
            id: row
            required property double seconds
            objectName: "grace-" + row.seconds
            look: root.look
            isSelected: root.look.isGraceSelected(root.look.settings.graceSeconds, row.seconds)
            onClicked: root.look.settings.graceSeconds = row.seconds
        }
    }
    PlainLabel {
        width: parent.width
        leftPadding: Theme.panelPadding
        rightPadding: Theme.panelPadding
        bottomPadding: 12
        text: qsTr("Applies to sessions from here on. Sessions already finished keep the score they were given.")
        font: Theme.footnote
        color: root.look.secondaryTextColor
        wrapMode: Text.Wrap
    }
}
