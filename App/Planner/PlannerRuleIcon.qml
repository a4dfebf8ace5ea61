import QtQuick
import Quillmark

// An app's own icon at iconSize, or a symbol at symbolSize when it has none: "app" for an app,
// "globe" for a website (a rule without a bundle ID).
Item {
    id: root

    property string bundleId: ""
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
        objectName: "ruleSymbol"
        anchors.fill: parent
        visible: !icon.hasIcon
        name: root.bundleId.length > 0 ? "app" : "globe"
        color: root.symbolColor
    }
}
