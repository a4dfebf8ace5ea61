import QtQuick
import QtQuick.Controls
import Quillmark

// A small text button of the utility bar: symbol and title, highlighted on hover. Its title is
// what a screen reader says.
AbstractButton {
    id: root

    required property string title
    required property string symbol
    required property string help
    required property bool reduceMotion

    signal triggered

    readonly property color tint: hovered && enabled ? Theme.textPrimary : Theme.textSecondary

    text: title
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    padding: 0
    implicitWidth: implicitContentWidth + 12
    implicitHeight: implicitContentHeight + 8
    opacity: enabled ? 1 : 0.55
    onClicked: root.triggered()

    background: Rectangle {
        radius: 5
        color: Theme.stroke
        opacity: root.hovered && root.enabled ? 1 : 0
        Behavior on opacity {
            enabled: !root.reduceMotion
            NumberAnimation { duration: 120; easing.type: Easing.OutQuad }
        }
    }
    // No ids in here: the control builds its content item late, and an id would stop that. The
    // row's own size, not childrenRect, which follows its centred place and loops.
    contentItem: Item {
        implicitWidth: children[0].implicitWidth
        implicitHeight: children[0].implicitHeight

        Row {
            anchors.centerIn: parent
            spacing: 4

            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                width: 10
                height: 10
                name: root.symbol
                color: root.tint
            }
            PlainLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: root.title
                color: root.tint
                font: Theme.caption
                Accessible.ignored: true
            }
        }
    }
    FocusRing {
        radius: 5
    }
    PlainToolTip {
        visible: root.hovered
        text: root.help
    }
}
