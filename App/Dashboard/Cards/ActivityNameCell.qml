import QtQuick
import QtQuick.Layouts
import Quillmark

// An app or website as the dashboard lists it: its icon, its name on one line, a caption below.
RowLayout {
    id: root

    required property string bundleId
    required property string host
    required property string label
    required property string caption
    property real iconSize: 28

    ActivityTargetIcon {
        Layout.preferredWidth: root.iconSize
        Layout.preferredHeight: root.iconSize
        bundleId: root.bundleId
        host: root.host
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 4
        PlainLabel {
            Layout.fillWidth: true
            text: root.label
            elide: Text.ElideRight
            maximumLineCount: 1
            font.family: Theme.callout.family
            font.pixelSize: Theme.callout.pixelSize
            font.weight: Font.Medium
            color: Theme.textPrimary
        }
        PlainLabel {
            Layout.fillWidth: true
            text: root.caption
            elide: Text.ElideRight
            font.family: Theme.eyebrow.family
            font.pixelSize: Theme.eyebrow.pixelSize
            color: Theme.textSecondary
        }
    }
}
