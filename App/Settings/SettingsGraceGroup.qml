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
            required property var modelData
            objectName: "grace-" + modelData.seconds
            look: root.look
            title: modelData.title
            subtitle: modelData.subtitle
            isSelected: root.look.isGraceSelected(root.look.settings.graceSeconds, modelData.seconds)
            onClicked: root.look.settings.graceSeconds = modelData.seconds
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
