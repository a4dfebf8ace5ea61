import QtQuick
import Quillmark

// The insights dashboard's page over a presenter that watches no window, so a screen can hold
// the loading or error state that a real window's first activation would reload away.
Window {
    id: root

    required property DashboardPresenter presenter

    width: 960
    height: 760
    color: "#0F1117"
    title: "Quillmark"

    DashboardView {
        anchors.fill: parent
        presenter: root.presenter
    }
}
