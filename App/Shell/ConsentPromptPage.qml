import QtQuick
import QtQuick.Controls
import Quillmark

// Quillmark's question before it reads a browser's tab address.
Item {
    id: root

    required property string browserName
    required property bool accessibilityOff
    required property ViewActions actions
    required property color backgroundColor
    required property color textColor
    required property color secondaryTextColor

    Column {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 10

        Text {
            width: parent.width
            text: qsTr("Let Quillmark see which site is open in %1?").arg(root.browserName)
            font: Theme.headline
            color: root.textColor
            wrapMode: Text.Wrap
        }
        Text {
            width: parent.width
            text: qsTr("Quillmark records the site and page of the tab in front, never the query, the fragment or anything on the page.")
            font: Theme.callout
            color: root.secondaryTextColor
            wrapMode: Text.Wrap
        }
        Text {
            width: parent.width
            visible: root.accessibilityOff
            text: qsTr("This switches on the desktop's accessibility. Restart %1 if it is already running.").arg(root.browserName)
            font: Theme.callout
            color: root.secondaryTextColor
            wrapMode: Text.Wrap
        }
    }
    Row {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        spacing: 8
        Button {
            text: qsTr("Don't Allow")
            onClicked: root.actions.trigger("onDeny")
        }
        Button {
            text: qsTr("Allow")
            focus: true
            onClicked: root.actions.trigger("onAllow")
        }
    }
}
