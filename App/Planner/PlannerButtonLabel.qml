import QtQuick
import QtQuick.Controls
import Quillmark

// What a planner button shows: an optional busy wheel and symbol, the label and an optional count.
// The label is the control's name, so it is left out of the tree; the count is read as text.
Item {
    id: root

    required property string text
    required property font font
    required property color color
    property string symbol: ""
    property string detail: ""
    property bool busy: false

    // the row's own size, not childrenRect, which follows its centred place and loops
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 6

        BusyIndicator {
            visible: root.busy
            running: root.busy
            width: 16
            height: 16
            anchors.verticalCenter: parent.verticalCenter
        }
        Loader {
            active: root.symbol !== ""
            visible: active
            anchors.verticalCenter: parent.verticalCenter
            // Not Bound, as Qt 6.4's Loader refuses that: the linter cannot tell root in here.
            sourceComponent: SymbolIcon {
                width: 12
                height: 12
                name: root.symbol // qmllint disable unqualified
                color: root.color // qmllint disable unqualified
            }
        }
        PlainLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            font: root.font
            color: root.color
            Accessible.ignored: true
        }
        PlainLabel {
            visible: root.detail !== ""
            anchors.verticalCenter: parent.verticalCenter
            text: root.detail
            font.family: Theme.metricNumber.family
            font.pixelSize: root.font.pixelSize
            color: Theme.textSecondary
        }
    }
}
