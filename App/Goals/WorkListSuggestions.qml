pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// Apps and websites of the last seven days in no work list yet; nothing at all when there are none.
ColumnLayout {
    id: root

    required property WorkListSuggestionsModel suggestions

    visible: !suggestions.isEmpty
    spacing: 6

    SectionLabel { text: qsTr("From your last 7 days") }

    Repeater {
        model: root.suggestions
        delegate: RowLayout {
            id: suggestion
            required property int index
            required property string label
            required property string durationText
            Layout.fillWidth: true
            spacing: 8
            PlainLabel {
                Layout.fillWidth: true
                // rounded up: the layout gives whole pixels, and a label a fraction too narrow elides
                Layout.maximumWidth: Math.ceil(implicitWidth)
                text: suggestion.label
                font: Theme.callout
                color: palette.windowText
                elide: Text.ElideRight
            }
            PlainLabel {
                text: suggestion.durationText
                font: Theme.caption
                color: palette.placeholderText
            }
            Item { Layout.fillWidth: true; Layout.minimumWidth: 4 }
            DialogButton {
                text: qsTr("Add")
                Accessibility.name: qsTr("Add %1").arg(suggestion.label)
                font: Theme.caption
                onClicked: root.suggestions.add(suggestion.index)
            }
        }
    }
}
