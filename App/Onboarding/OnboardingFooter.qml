import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// The bar under every step: back (or a caption on the first step), the optional skip and continue.
Rectangle {
    id: root

    required property OnboardingFlowModel flow

    color: Theme.background
    implicitHeight: row.implicitHeight + 32

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 1
        color: Theme.stroke
    }
    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: Theme.pageMargin
        anchors.rightMargin: Theme.pageMargin
        anchors.topMargin: 16
        anchors.bottomMargin: 16
        spacing: 16

        AbstractButton {
            id: back
            objectName: "back"
            visible: root.flow.canGoBack
            activeFocusOnTab: true
            text: qsTr("Back")
            contentItem: Row {
                spacing: 4
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 11
                    height: 11
                    name: "chevron.left"
                    color: Theme.textSecondary
                }
                PlainLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    text: back.text
                    font: Theme.caption
                    color: Theme.textSecondary
                    Accessible.ignored: true
                }
            }
            background: null
            onClicked: root.flow.goBack()
            FocusRing {
                anchors.margins: -Theme.focusRingOutset
                radius: 4
            }
        }
        PlainLabel {
            objectName: "caption"
            visible: !root.flow.canGoBack
            text: qsTr("A little setup. A clearer head.")
            font: Theme.footnote
            color: Theme.textSecondary
        }
        Item {
            Layout.fillWidth: true
        }
        TextLink {
            objectName: "skip"
            visible: root.flow.skipTitle.length > 0
            text: root.flow.skipTitle
            onClicked: root.flow.handleSkip()
        }
        AbstractButton {
            id: proceed
            objectName: "continue"
            enabled: root.flow.canContinue
            activeFocusOnTab: true
            text: root.flow.continueTitle
            // dimmed before the last step has an app: heard as unavailable
            Accessibility.dimmable: true
            leftPadding: 17
            rightPadding: 17
            topPadding: 11
            bottomPadding: 11
            contentItem: Row {
                spacing: 9
                PlainLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    text: proceed.text
                    font: Theme.semibold(Theme.callout)
                    color: proceed.enabled ? Theme.onAccent : Theme.textSecondary
                    Accessible.ignored: true
                }
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 12
                    height: 12
                    name: root.flow.continueSymbol
                    color: proceed.enabled ? Theme.onAccent : Theme.textSecondary
                }
            }
            background: RoundedBox {
                objectName: "continueFill"
                radius: Theme.largeControlRadius
                color: proceed.enabled ? Theme.green : Theme.stroke
                opacity: proceed.down ? 0.85 : 1
            }
            FocusRing {
                radius: Theme.largeControlRadius
            }
            onClicked: root.flow.handleContinue()
        }
    }
}
