import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// The green button that starts a session, or shows the running one.
AbstractButton {
    id: root

    required property string symbol
    property color ink: Theme.onAccent
    property real radius: 9

    font: Theme.semibold(Theme.callout)
    focusPolicy: Qt.TabFocus
    leftPadding: 12
    rightPadding: 12
    topPadding: 10
    bottomPadding: 10
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    Accessible.name: text
    background: RoundedBox {
        radius: root.radius
        color: root.pressed ? Theme.greenDeep : Theme.accent
    }
    FocusRing {
        radius: root.radius
    }
    contentItem: RowLayout {
        spacing: 6
        SymbolIcon {
            Layout.preferredWidth: root.font.pixelSize
            Layout.preferredHeight: root.font.pixelSize
            name: root.symbol
            color: root.ink
        }
        PlainLabel {
            text: root.text
            font: root.font
            color: root.ink
        }
    }
}
