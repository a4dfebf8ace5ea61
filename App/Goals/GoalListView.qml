import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// The goals window's content: the header with "New goal", the line of its last failed write,
// then the goals or the empty state. The editor opens as a window-modal dialog of its own.
Rectangle {
    id: root

    required property GoalsWindowModel model
    /** The row whose editor is open; -1 for a new goal. */
    property int editedRow: -1

    implicitWidth: 520
    implicitHeight: 520
    color: palette.window

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.dialogMargin
            Layout.rightMargin: Theme.dialogMargin
            Layout.topMargin: 12
            Layout.bottomMargin: 12

            PlainLabel {
                Layout.fillWidth: true
                text: qsTr("Goals")
                font: Theme.title
                color: palette.windowText
            }
            DialogButton {
                id: newGoalButton
                objectName: "newGoalButton"
                text: qsTr("New goal")
                onClicked: {
                    root.editedRow = -1;
                    root.model.newGoal();
                }
                SymbolIcon {
                    anchors.left: parent.left
                    anchors.leftMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    width: 12
                    height: 12
                    name: "plus"
                    color: parent.palette.buttonText
                }
                leftPadding: 26
                rightPadding: 12
            }
        }

        ErrorMessage {
            objectName: "errorLine"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.dialogMargin
            Layout.rightMargin: Theme.dialogMargin
            Layout.bottomMargin: 8
            text: root.model.errorText
            background: root.palette.window
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: palette.mid
        }

        // Made only while there is no goal: a window with goals draws without it.
        Loader {
            objectName: "emptyStateSlot"
            active: root.model.isEmpty
            visible: active
            Layout.fillWidth: true
            Layout.fillHeight: true
            // Not Bound, as Qt 6.4's Loader refuses that: the linter cannot tell root in here.
            sourceComponent: GoalEmptyState { onCreate: root.model.newGoal() } // qmllint disable unqualified
        }

        ListView {
            id: goalList
            visible: !root.model.isEmpty
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: root.model.goals
            ScrollBar.vertical: ScrollBar {}

            // The row that takes the keyboard once it is made: a list that has just replaced the
            // empty state makes its rows only when it is laid out.
            property int focusRow: -1
            function focusPending() {
                if (focusRow < 0)
                    return;
                positionViewAtIndex(focusRow, ListView.Contain);
                if (KeyboardFocus.focusFirstIn(itemAtIndex(focusRow)))
                    focusRow = -1;
            }

            // Not Bound, as Qt 6.4's Loader refuses that: the linter cannot tell root in here.
            // qmllint disable unqualified
            delegate: GoalRow {
                width: ListView.view.width
                onEdit: {
                    root.editedRow = index;
                    root.model.edit(index);
                }
                Component.onCompleted: if (index === goalList.focusRow)
                    Qt.callLater(goalList.focusPending)
            }
            // qmllint enable unqualified
        }
    }

    // Not Bound, as Qt 6.4's Loader refuses that: the linter cannot tell root in here.
    // qmllint disable unqualified
    Loader {
        active: root.model.editor !== null
        // The list was read again by a save, so the row's "Edit" may be a new one. A goal just
        // created takes the keyboard, so that it is heard with what its row shows.
        onActiveChanged: {
            goalList.focusRow = -1;
            if (active)
                return;
            const created = root.model.createdRow;
            if (created >= 0) {
                goalList.focusRow = created;
                goalList.forceLayout();
                goalList.focusPending();
                return;
            }
            KeyboardFocus.recover(null, [goalList.itemAtIndex(root.editedRow), newGoalButton]);
        }
        sourceComponent: Window {
            id: editorWindow
            transientParent: root.Window.window
            modality: Qt.WindowModal
            flags: Qt.Dialog
            title: qsTr("Goal")
            width: 520
            height: 600
            minimumWidth: 520
            maximumWidth: 520
            minimumHeight: 600
            maximumHeight: 600
            visible: true
            // the window manager's close button is "dismissed by other means"
            onClosing: root.model.closeEditor()

            GoalEditorView {
                anchors.fill: parent
                model: root.model.editor
            }
        }
    }
    // qmllint enable unqualified
}
