import QtQuick
import Quillmark

// One sheet of the goals window at its own size: the editor, or the add sheet when `adding` is set.
Window {
    id: root

    required property GoalEditorModel editor
    required property AddWorkTargetModel adding

    width: root.adding ? 420 : 520
    height: root.adding ? 440 : 600
    title: root.adding ? "Add app or website" : "Goal"

    Loader {
        anchors.fill: parent
        sourceComponent: root.adding ? addSheet : editorView
    }
    Component {
        id: editorView
        GoalEditorView { model: root.editor }
    }
    Component {
        id: addSheet
        AddWorkTargetSheet { model: root.adding }
    }
}
