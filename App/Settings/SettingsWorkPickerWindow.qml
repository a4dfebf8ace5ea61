import QtQuick
import Quillmark

// The work picker as a modal window of its own over the settings window, dark whatever the
// settings' style. Escape is the picker's Done.
Window {
    id: root

    required property IslandWorkPickerModel picker

    modality: Qt.WindowModal
    flags: Qt.Dialog
    title: qsTr("Your work apps")
    width: 520
    height: 620
    minimumWidth: 520
    maximumWidth: 520
    minimumHeight: 620
    maximumHeight: 620
    // The island's black, as in the planner: the picker's fields, tab bar and chips are drawn in
    // the #0F1117 of a well and would vanish on a window of that colour.
    color: Theme.islandFill
    visible: true

    Shortcut {
        // Qt 6.4's linter cannot look up the enum of the StandardKey value type
        sequence: StandardKey.Cancel // qmllint disable unqualified
        onActivated: root.picker.done()
    }
    IslandWorkPicker {
        anchors.fill: parent
        anchors.margins: 20
        focus: true
        picker: root.picker
    }
}
