pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillmark

// The browsers step's example: a work site and a video site take turns in front of a small island.
ColumnLayout {
    id: root

    required property bool reduceMotion
    readonly property OnboardingWebsiteDemoModel demo: demoModel

    spacing: 14
    Accessible.role: Accessible.StaticText
    Accessible.name: root.demo.accessibleText

    OnboardingWebsiteDemoModel {
        id: demoModel
        reduceMotion: root.reduceMotion
    }
    Item {
        id: island
        objectName: "demoIsland"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: root.demo.islandWidth
        Layout.preferredHeight: 30
        Accessible.ignored: true
        Behavior on Layout.preferredWidth {
            enabled: !root.demo.reduceMotion
            IslandAnimation {}
        }
        IslandShape {
            anchors.fill: parent
            cornerRadius: 12
            ear: 7
            color: Theme.islandFill
        }
        Row {
            x: 13
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            PipMascot {
                anchors.verticalCenter: parent.verticalCenter
                size: 19
                mood: root.demo.drifting ? "drift" : "happy"
            }
            PlainLabel {
                objectName: "demoDriftTag"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("drift")
                font: Theme.medium(Theme.eyebrow)
                color: Theme.driftText
                opacity: root.demo.drifting ? 1 : 0
                Behavior on opacity {
                    enabled: !root.demo.reduceMotion
                    IslandAnimation {}
                }
            }
        }
        Rectangle {
            objectName: "demoLine"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: 15
            anchors.rightMargin: 15
            height: 1.5
            color: root.demo.drifting ? Theme.drift : Theme.green
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        Repeater {
            model: [
                { mark: "figma", domain: root.demo.workDomain, caption: qsTr("On your work list"),
                  symbol: "checkmark.circle", tint: Theme.green, drift: false },
                { mark: "youtube", domain: root.demo.driftDomain, caption: qsTr("Outside your work list"),
                  symbol: "arrow.uturn.backward", tint: Theme.driftText, drift: true }
            ]
            delegate: Rectangle {
                id: card
                required property var modelData
                readonly property bool inFront: root.demo.drifting === modelData.drift
                objectName: modelData.drift ? "driftCard" : "workCard"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: cardRow.implicitHeight + 26
                radius: 10
                color: Theme.surface
                border.width: inFront ? 1.5 : 1
                border.color: inFront ? modelData.tint : Theme.stroke
                opacity: inFront ? 1 : 0.55
                Behavior on opacity {
                    enabled: !root.demo.reduceMotion
                    IslandAnimation {}
                }
                RowLayout {
                    id: cardRow
                    anchors.fill: parent
                    anchors.margins: 13
                    spacing: 10
                    OnboardingSiteMarkView {
                        Layout.preferredWidth: 18
                        Layout.preferredHeight: 18
                        mark: card.modelData.mark
                        Accessible.ignored: true
                    }
                    ColumnLayout {
                        spacing: 4
                        Layout.fillWidth: true
                        PlainLabel {
                            text: card.modelData.domain
                            font: Theme.medium(Theme.callout)
                            color: Theme.textPrimary
                        }
                        PlainLabel {
                            text: card.modelData.caption
                            font: Theme.footnote
                            color: Theme.textSecondary
                        }
                    }
                    SymbolIcon {
                        Layout.preferredWidth: 12
                        Layout.preferredHeight: 12
                        name: card.modelData.symbol
                        color: card.modelData.tint
                    }
                }
            }
        }
    }
}
