pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// How many days of raw activity the daily maintenance keeps. A stored value that no option
// stores is an entry of its own and stays as it is.
Column {
    id: root

    required property SettingsViewModel look

    width: parent ? parent.width : implicitWidth
    padding: Theme.panelPadding
    spacing: 6

    RowLayout {
        width: root.width - 2 * Theme.panelPadding
        PlainLabel {
            id: label
            text: qsTr("Raw activity")
            font: Theme.body
            color: root.look.textColor
        }
        Item { Layout.fillWidth: true }
        ComboBox {
            id: picker
            objectName: "retentionPicker"
            Layout.preferredWidth: 130
            // Named by the label beside it, with the choice shown in a text field inside, which
            // Orca 43 speaks as its value ("Raw activity combo box, 90 days"; Orca 48 reads the
            // choice from the attribute our interface gives on Qt 6.8). Orca leaves a combo
            // box's name and text changes unsaid (and cannot read a description change from Qt
            // 6.4), so a choice made with Up or Down is announced.
            Accessibility.name: label.text
            font: Theme.body
            model: root.look.retentionTexts
            currentIndex: root.look.retentionIndex
            contentItem: PlainLabel {
                leftPadding: 10
                text: picker.displayText
                font: Theme.body
                color: root.look.textColor
                verticalAlignment: Text.AlignVCenter
                Accessible.role: Accessible.EditableText
                Accessible.editable: true
            }
            indicator: SymbolIcon {
                x: parent.width - width - 8
                anchors.verticalCenter: parent.verticalCenter
                width: 10
                height: 10
                name: "chevron.down"
                color: root.look.secondaryTextColor
            }
            background: Rectangle {
                implicitHeight: 26
                radius: Theme.controlRadius
                color: root.look.controlColor
                border.width: 1
                border.color: root.look.controlBorderColor
            }
            FocusRing {
                radius: Theme.controlRadius
            }
            popup.background: Rectangle {
                radius: Theme.controlRadius
                color: root.look.windowColor
                border.width: 1
                border.color: root.look.controlBorderColor
            }
            delegate: ItemDelegate {
                id: option
                required property string modelData
                required property int index
                width: ListView.view ? ListView.view.width : implicitWidth
                text: modelData
                contentItem: PlainLabel {
                    text: option.modelData
                    font: Theme.body
                    color: root.look.textColor
                }
                background: Rectangle {
                    color: option.highlighted ? root.look.selectionColor : "transparent"
                }
                highlighted: picker.highlightedIndex === index
            }
            onActivated: index => {
                root.look.chooseRetention(index);
                currentIndex = Qt.binding(() => root.look.retentionIndex);
                choiceHeard.text = picker.displayText;
            }
        }
    }
    Announcement {
        id: choiceHeard
    }
    PlainLabel {
        width: root.width - 2 * Theme.panelPadding
        text: qsTr("Sessions and your totals are always kept. This is the minute-by-minute record behind them.")
        font: Theme.footnote
        color: root.look.secondaryTextColor
        wrapMode: Text.Wrap
    }
}
