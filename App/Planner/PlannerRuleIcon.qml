import QtQuick
import Quillmark

// An app's own icon at iconSize, or a symbol at symbolSize when the rule names no installed app
// with an icon ("globe" on chips and badges, "app" in the picker's rows).
Item {
    id: root

    property string bundleId: ""
    property string fallbackSymbol: "globe"
    property real iconSize: 16
    property real symbolSize: 12
    property color symbolColor: Theme.textSecondary

    implicitWidth: icon.hasIcon ? iconSize : symbolSize
    implicitHeight: implicitWidth

    AppIcon {
        id: icon

        anchors.fill: parent
        visible: hasIcon
        bundleId: root.bundleId
    }
    SymbolIcon {
        anchors.fill: parent
        visible: !icon.hasIcon
        name: root.fallbackSymbol
        color: root.symbolColor
    }
}
