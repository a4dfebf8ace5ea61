import QtQuick
import QtQuick.Controls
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
    implicitWidth: texts.implicitWidth + 12 + toggle.implicitWidth + 2 * Theme.panelPadding
    implicitHeight: Math.max(texts.implicitHeight, toggle.implicitHeight) + 2 * Theme.panelPadding

    // Placed by hand, not by a layout: the texts get their width as they are made, so a wrapped
    // subtitle is laid out once, and the row is centred on whole pixels as a layout centres it.
    Column {
        id: texts
        x: Theme.panelPadding
        y: Math.round((root.height - height) / 2)
        width: root.width - 2 * Theme.panelPadding - 12 - toggle.width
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
        x: root.width - Theme.panelPadding - width
        y: Math.round((root.height - height) / 2)
        Accessibility.name: root.title
        checked: root.checked
        onToggled: {
            root.toggled(checked);
            // The model has the last word: a refused write moves the switch back.
            checked = Qt.binding(() => root.checked);
        }
    }
}
