import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// "Update available" across the expanded island; a click, or Space or Return on it, hands over
// to the installation.
AbstractButton {
    id: root

    required property string version
    required property bool reduceMotion

    signal install

    readonly property bool hovering: hovered

    text: root.version ? qsTr("Update available, version %1").arg(root.version) : qsTr("Update available")
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    leftPadding: 12
    rightPadding: 12
    topPadding: 6
    bottomPadding: 6
    implicitHeight: implicitContentHeight + 12
    Accessible.description: qsTr("Install the update")
    onClicked: root.install()

    background: Rectangle {
        radius: Theme.largeControlRadius
        color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, root.hovering ? 0.16 : 0.10)
        border.width: 1
        border.color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.28)
        Behavior on color {
            enabled: !root.reduceMotion
            ColorAnimation { duration: 120; easing.type: Easing.OutQuad }
        }
    }
    contentItem: RowLayout {
        spacing: 6

        SymbolIcon {
            name: "arrow.down.circle.fill"
            color: Theme.accent
            implicitWidth: 12
            implicitHeight: 12
        }
        // takes the room between the icon and "Install"; a long version is cut, never pushed past it
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 1

            PlainLabel {
                text: qsTr("Update available")
                color: Theme.accent
                font.family: Theme.callout.family
                font.pixelSize: Theme.callout.pixelSize
                font.weight: Font.DemiBold
            }
            PlainLabel {
                Layout.fillWidth: true
                visible: root.version !== ""
                text: qsTr("Version %1 is ready to install").arg(root.version)
                color: Theme.textSecondary
                font: Theme.caption
                elide: Text.ElideRight
            }
        }
        PlainLabel {
            text: qsTr("Install")
            color: Theme.accent
            font.family: Theme.caption.family
            font.pixelSize: Theme.caption.pixelSize
            font.weight: Font.DemiBold
        }
        SymbolIcon {
            name: "chevron.right"
            color: Theme.accent
            implicitWidth: 8
            implicitHeight: 8
        }
    }
    FocusRing {
        radius: Theme.largeControlRadius
    }
}
