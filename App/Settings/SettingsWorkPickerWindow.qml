import QtQuick
import Quillmark

// The work picker as a modal window of its own over the settings window, dark whatever the
// settings' style, as the planner draws it. Escape is the picker's Done.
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
    color: Theme.background
    visible: true

    Shortcut {
        sequence: StandardKey.Cancel
        onActivated: root.picker.done()
    }
    IslandWorkPicker {
        anchors.fill: parent
        anchors.margins: 20
        focus: true
        picker: root.picker
    }
}
