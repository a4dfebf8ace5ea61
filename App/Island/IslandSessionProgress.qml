import QtQuick
import Quillmark

// The progress line under the expanded island's header: a track and the passed share of the plan.
Item {
    id: root

    required property IslandViewModel viewModel

    implicitHeight: 1.5
    Accessible.role: Accessible.ProgressBar
    Accessible.name: qsTr("Session progress")
    Accessibility.value: root.viewModel.progressAccessibleValue

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.stroke
    }
    Rectangle {
        width: parent.width * root.viewModel.progress
        height: parent.height
        radius: height / 2
        color: root.viewModel.drifting ? Theme.drift : Theme.accent
    }
}
