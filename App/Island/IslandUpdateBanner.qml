import QtQuick
import QtQuick.Layouts
import Quillmark

// "Update available" across the expanded island; a click hands over to the installation.
Item {
    id: root

    required property string version
    required property bool reduceMotion

    signal install

    readonly property bool hovering: area.containsMouse

    implicitHeight: row.implicitHeight + 12
    Accessible.role: Accessible.Button
    Accessible.name: root.version ? qsTr("Update available, version %1").arg(root.version) : qsTr("Update available")
    Accessible.description: qsTr("Install the update")
    Accessible.onPressAction: root.install()

    Rectangle {
        anchors.fill: parent
        radius: 9
        color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, root.hovering ? 0.16 : 0.10)
        border.width: 1
        border.color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.28)
        Behavior on color {
            enabled: !root.reduceMotion
            ColorAnimation { duration: 120; easing.type: Easing.OutQuad }
        }
    }
    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.topMargin: 6
        anchors.bottomMargin: 6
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
    MouseArea {
        id: area

        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.install()
    }
}
