import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// The report's header: what the session was, when it started and how it ended, and its focus
// quality as a ring.
RowLayout {
    id: root

    required property SessionReportModel model

    spacing: 18

    ColumnLayout {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignVCenter
        spacing: 10

        RowLayout {
            spacing: 7
            PipMascot {
                size: 20
                mood: "happy"
                Accessible.ignored: true
            }
            PlainLabel {
                text: qsTr("SESSION REPORT")
                font.family: Theme.eyebrow.family
                font.pixelSize: Theme.eyebrow.pixelSize
                font.weight: Theme.eyebrow.weight
                font.letterSpacing: 1.3
                color: Theme.textSecondary
            }
        }
        PlainLabel {
            Layout.fillWidth: true
            text: root.model.title
            font: Theme.reportTitle
            color: Theme.textPrimary
            wrapMode: Text.Wrap
            // a title of any length leaves the report below it in view
            maximumLineCount: 3
            elide: Text.ElideRight
        }
        PlainLabel {
            Layout.fillWidth: true
            text: root.model.subtitle
            font: Theme.caption
            color: Theme.textSecondary
            elide: Text.ElideRight
        }
    }

    // an 86 pt circle with the ring's 3 pt of room around it
    Item {
        objectName: "qualityRing"
        Layout.preferredWidth: 92
        Layout.preferredHeight: 92
        Layout.alignment: Qt.AlignVCenter

        // one element: its name says the figure the ring and its texts show
        Accessible.role: Accessible.Graphic
        Accessible.name: root.model.qualityAccessibleName

        QualityRing {
            anchors.fill: parent
            fraction: root.model.qualityFraction
        }
        Column {
            anchors.centerIn: parent
            spacing: 2
            PlainLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.model.qualityText
                font: Theme.ringNumber
                color: Theme.textPrimary
                Accessible.ignored: true
            }
            PlainLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("focused")
                font.pixelSize: Theme.eyebrow.pixelSize
                color: Theme.textSecondary
                Accessible.ignored: true
            }
        }
        HoverHandler { id: ringHover }
        PlainToolTip {
            visible: ringHover.hovered
            text: qsTr("Focused time divided by logged time. Away time is excluded.")
        }
    }
}
