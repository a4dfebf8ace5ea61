pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quillmark

// Stands in for a view whose own page is still to come: names the view and what it is given.
Item {
    id: root

    required property string viewName
    required property list<string> inputs
    required property ViewActions actions
    required property color backgroundColor
    required property color textColor
    required property color secondaryTextColor

    Column {
        anchors.fill: parent
        anchors.margins: 32
        spacing: 12

        PlainLabel {
            text: root.viewName
            font: Theme.title
            color: root.textColor
        }
        PlainLabel {
            width: parent.width
            text: qsTr("This view is still to come. It is given:")
            font: Theme.callout
            color: root.secondaryTextColor
            wrapMode: Text.Wrap
        }
        Repeater {
            model: root.inputs
            delegate: PlainLabel {
                required property string modelData
                width: parent.width
                text: "•  " + modelData
                font: Theme.body
                color: root.textColor
                wrapMode: Text.Wrap
            }
        }
        PlainLabel {
            width: parent.width
            visible: root.actions.names.length > 0
            // a string list is a JavaScript array in QML; Qt 6.4's linter knows none of its methods
            text: qsTr("Calls: %1").arg([...root.actions.names].join(", "))
            font: Theme.callout
            color: root.secondaryTextColor
            wrapMode: Text.Wrap
        }
        Flow {
            width: parent.width
            spacing: Theme.controlSpacing
            Repeater {
                model: root.actions.plainNames()
                delegate: Button {
                    required property string modelData
                    text: modelData
                    onClicked: root.actions.trigger(modelData)
                }
            }
        }
    }
}
