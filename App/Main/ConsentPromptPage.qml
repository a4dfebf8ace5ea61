import QtQuick
import Quillmark

// Quillmark's question before it reads a browser's tab address, with the buttons of the dark
// windows around it. The keyboard starts on the green default, "Allow", so Return answers yes
// unless the user moved to "Don't allow"; Escape or closing the window answers no.
FocusScope {
    id: root

    required property string browserName
    required property bool accessibilityOff
    required property ViewActions actions
    required property color backgroundColor
    required property color textColor
    required property color secondaryTextColor

    focus: true
    Keys.onEscapePressed: root.actions.trigger("onDeny")
    Keys.onReturnPressed: root.actions.trigger("onAllow")
    Keys.onEnterPressed: root.actions.trigger("onAllow")

    Row {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.narrowPageMargin
        spacing: 14

        SymbolIcon {
            id: globe
            width: 26
            height: 26
            name: "globe"
            color: Theme.green
        }
        Column {
            width: parent.width - globe.width - parent.spacing
            spacing: 10

            PlainLabel {
                width: parent.width
                text: qsTr("Let Quillmark see which site is open in %1?").arg(root.browserName)
                font: Theme.headline
                color: root.textColor
                wrapMode: Text.Wrap
            }
            PlainLabel {
                width: parent.width
                text: qsTr("Quillmark reads the site and page path of the tab in front, through the desktop’s accessibility service. It never reads the page’s content, the query or the fragment.")
                font: Theme.callout
                color: root.secondaryTextColor
                wrapMode: Text.Wrap
            }
            PlainLabel {
                width: parent.width
                visible: root.accessibilityOff
                text: qsTr("Allow switches the desktop’s accessibility service on. If %1 is already running, restart it so Quillmark can see its tabs.").arg(root.browserName)
                font: Theme.callout
                color: root.secondaryTextColor
                wrapMode: Text.Wrap
            }
        }
    }
    Row {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        spacing: Theme.buttonSpacing
        OnboardingAlertButton {
            objectName: "deny"
            text: qsTr("Don’t allow")
            onClicked: root.actions.trigger("onDeny")
        }
        OnboardingAlertButton {
            objectName: "allow"
            text: qsTr("Allow")
            prominent: true
            focus: true
            onClicked: root.actions.trigger("onAllow")
        }
    }
}
