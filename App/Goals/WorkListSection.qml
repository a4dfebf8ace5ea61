pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// A stored goal's work list inside the editor: its apps and websites, "Add", and suggestions from
// the last seven days. Every change is stored at once.
ColumnLayout {
    id: root

    required property GoalEditorModel model

    // After a removal: the keyboard moves to the row that took its place, else the one above, else "Add".
    function focusRowNear(index: int) {
        KeyboardFocus.recover(null, [targets.itemAt(index), targets.itemAt(index - 1), addButton]);
    }

    spacing: Theme.controlSpacing

    RowLayout {
        Layout.fillWidth: true
        SectionLabel {
            Layout.fillWidth: true
            text: qsTr("Counts as work")
        }
        DialogButton {
            id: addButton
            objectName: "addTargetButton"
            text: qsTr("Add")
            Accessibility.name: qsTr("Add app or website")
            font: Theme.caption
            leftPadding: 22
            onClicked: root.model.startAdding()
            SymbolIcon {
                anchors.left: parent.left
                anchors.leftMargin: 7
                anchors.verticalCenter: parent.verticalCenter
                width: 10
                height: 10
                name: "plus"
                color: parent.palette.buttonText
            }
        }
    }

    PlainLabel {
        visible: root.model.workList.isEmpty
        Layout.fillWidth: true
        text: qsTr("Add the apps and websites you use for this. Time in them counts as focus; anything else counts as drift.")
        font: Theme.caption
        color: palette.placeholderText
        wrapMode: Text.Wrap
    }

    Rectangle {
        visible: !root.model.workList.isEmpty
        Layout.fillWidth: true
        implicitHeight: rows.implicitHeight
        radius: Theme.largeControlRadius
        color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.04)

        Column {
            id: rows
            width: parent.width
            Repeater {
                id: targets
                model: root.model.workList
                delegate: WorkTargetRow {
                    width: rows.width
                    onRemove: {
                        // asked before the row goes, as its delegate's names go with it
                        Qt.callLater(root.focusRowNear, index); // qmllint disable
                        root.model.workList.remove(index);
                    }
                }
            }
        }
    }

    WorkListSuggestions {
        Layout.fillWidth: true
        suggestions: root.model.suggestions
    }
}
