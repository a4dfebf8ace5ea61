import QtQuick
import QtQuick.Controls
import Quillmark

// One goal of the goals window: swatch, name, target, what counts as work, and "Edit".
Item {
    id: root

    required property int index
    required property string name
    required property string colorHex
    required property string symbol
    required property string targetText
    required property bool hasTargets
    required property string namesLine
    required property string details

    signal edit()

    implicitHeight: Math.max(swatch.y + swatch.height, lines.y + lines.height, editButton.y + editButton.height) + 12 + 1

    // Placed by hand, not by layouts: the lines get their width as they are made, so the wrapped
    // names are laid out once.
    GoalSwatch {
        id: swatch
        x: Theme.dialogMargin
        y: 12 + 2
        width: 14
        height: 14
        colorHex: root.colorHex
        symbol: root.symbol
    }
    Column {
        id: lines
        x: swatch.x + swatch.width + 12
        y: 12
        width: editButton.x - 12 - 8 - x
        spacing: Theme.subtitleSpacing
        PlainLabel {
            width: parent.width
            text: root.name
            font: Theme.headline
            color: palette.windowText
            elide: Text.ElideRight
        }
        PlainLabel {
            visible: root.targetText !== ""
            width: Math.min(implicitWidth, parent.width)
            text: root.targetText
            font: Theme.caption
            color: palette.placeholderText
        }
        PlainLabel {
            width: parent.width
            text: root.namesLine
            font: Theme.caption
            color: root.hasTargets ? palette.placeholderText : Theme.drift
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
    DialogButton {
        id: editButton
        objectName: "editButton"
        x: Math.round(root.width - Theme.dialogMargin - width)
        y: 12
        text: qsTr("Edit")
        Accessibility.name: qsTr("Edit %1").arg(root.name)
        // the row's other lines, which its name leaves out
        Accessible.description: root.details
        onClicked: root.edit()
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: palette.mid
    }
}
