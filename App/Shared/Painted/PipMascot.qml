import QtQuick
import Quillmark

// Pip at a height of `size`; mood "happy", "drift" or "sleep".
PipMascotItem {
    id: root

    property real size: 66

    implicitWidth: frameWidth
    implicitHeight: size
    Accessible.role: Accessible.Graphic
    Accessible.name: "Pip"
}
