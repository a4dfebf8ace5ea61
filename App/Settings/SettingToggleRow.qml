import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// A switch with its title and, when given, a subtitle. It writes only when the user flips it.
Item {
    id: root

    required property SettingsViewModel look
    required property string title
    property string subtitle
    property bool checked
    signal toggled(bool on)

    width: parent ? parent.width : implicitWidth
    implicitWidth: layout.implicitWidth + 2 * Theme.panelPadding
    implicitHeight: layout.implicitHeight + 2 * Theme.panelPadding

    RowLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: Theme.panelPadding
        spacing: 12

        Column {
            Layout.fillWidth: true
            spacing: Theme.subtitleSpacing
            PlainLabel {
                width: parent.width
                text: root.title
                font: Theme.body
                color: root.look.textColor
                opacity: root.enabled ? 1 : 0.55
                wrapMode: Text.Wrap
            }
            PlainLabel {
                width: parent.width
                visible: root.subtitle.length > 0
                text: root.subtitle
                font: Theme.footnote
                color: root.look.secondaryTextColor
                wrapMode: Text.Wrap
            }
        }
        SettingsSwitch {
            id: toggle
            look: root.look
            objectName: "toggle"
            Accessibility.name: root.title
            checked: root.checked
            onToggled: {
                root.toggled(checked);
                // The model has the last word: a refused write moves the switch back.
                checked = Qt.binding(() => root.checked);
            }
        }
    }
}
