import QtQuick
import QtQuick.Templates as T
import Quillmark

// Pip's button over Pip and the drift tag: it opens and closes the island, and tells a screen
// reader the island's warnings and the time left.
T.AbstractButton {
    id: root

    required property IslandViewModel viewModel

    objectName: "pipButton"
    text: qsTr("Open or close session planner")
    Accessible.description: root.viewModel.pipDescription
    focusPolicy: Qt.TabFocus
    background: null
    contentItem: null
    onClicked: root.viewModel.toggle()
    // Around Pip and the tag, not over them: Pip leaves the strip no more than the ring's width
    // above and below.
    FocusRing {
        anchors.margins: -Theme.focusRingOutset
        radius: Theme.controlRadius
    }
}
