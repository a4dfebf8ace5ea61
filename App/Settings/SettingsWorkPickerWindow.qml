import QtQuick
import Quillmark

// The work picker as a modal window of its own over the settings window, dark whatever the
// settings' style. Escape is the picker's Done.
Window {
    id: root

    required property IslandWorkPickerModel picker
    // fixed, and cut to a small or scaled screen
    required property size fixedSize

    modality: Qt.WindowModal
    flags: Qt.Dialog
    title: qsTr("Your work apps")
    width: fixedSize.width
    height: fixedSize.height
    minimumWidth: fixedSize.width
    maximumWidth: fixedSize.width
    minimumHeight: fixedSize.height
    maximumHeight: fixedSize.height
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
        id: content
        anchors.fill: parent
        anchors.margins: 20
        focus: true
        picker: root.picker
        Component.onCompleted: content.firstStop().forceActiveFocus(Qt.TabFocusReason)
    }
}
