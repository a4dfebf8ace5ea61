import QtQuick
import QtQuick.Layouts
import Quillmark

// A one-line field with an optional symbol and unit, a focus ring and an optional error line.
// Every text is shown as passed; an empty error means none.
ColumnLayout {
    id: root

    required property string label
    property string placeholder: ""
    property alias text: field.text
    property string symbol: ""
    property string suffix: ""
    property string error: ""
    property bool autofocus: false
    // Keeps a huge paste from stalling the text layout; far above any host or number typed here.
    property int maximumLength: 2048

    readonly property bool focused: field.activeFocus
    readonly property bool hovered: hover.hovered
    property alias field: field

    signal submitted

    spacing: 6

    Rectangle {
        objectName: "plannerInputBox"
        Layout.fillWidth: true
        implicitHeight: 40
        implicitWidth: 160
        radius: Theme.largeControlRadius
        color: PlannerStyle.inputBackground(hover.hovered, root.enabled)
        border.width: 1
        border.color: PlannerStyle.inputBorder(root.error !== "", field.activeFocus)

        HoverHandler {
            id: hover
        }
        TapHandler {
            onTapped: field.forceActiveFocus()
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            spacing: 8

            SymbolIcon {
                visible: root.symbol !== ""
                Layout.preferredWidth: 14
                Layout.preferredHeight: 14
                name: root.symbol
                color: Theme.textSecondary
            }
            TextInput {
                id: field

                Layout.fillWidth: true
                font: Theme.body
                color: Theme.textPrimary
                selectionColor: Qt.rgba(Theme.green.r, Theme.green.g, Theme.green.b, 0.35)
                selectedTextColor: Theme.textPrimary
                selectByMouse: true
                clip: true
                maximumLength: root.maximumLength
                activeFocusOnTab: true
                focus: root.autofocus
                Accessible.role: Accessible.EditableText
                Accessible.name: root.label
                Accessible.description: root.placeholder
                onAccepted: root.submitted()
                Component.onCompleted: if (root.autofocus) forceActiveFocus()

                PlainLabel {
                    anchors.fill: parent
                    verticalAlignment: Text.AlignVCenter
                    visible: field.text === ""
                    // the field says it as its description
                    Accessible.ignored: true
                    text: root.placeholder
                    font: Theme.body
                    color: Theme.textSecondary
                    elide: Text.ElideRight
                }
            }
            PlainLabel {
                visible: root.suffix !== ""
                text: root.suffix
                font: Theme.caption
                color: Theme.textSecondary
            }
        }
    }
    Row {
        visible: root.error !== ""
        spacing: 4

        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            width: 11
            height: 11
            name: "exclamationmark.circle"
            color: Theme.driftText
        }
        PlainLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: root.error
            font: Theme.caption
            color: Theme.driftText
        }
    }
}
