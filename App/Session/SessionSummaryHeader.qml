import QtQuick
import QtQuick.Controls
import Quillmark

// The report's header: what the session was, when it started and how it ended, and its focus
// quality as a ring.
// Placed by hand, not by layouts: the title gets its width as it is made, so it wraps once, and
// the two sides are centred on whole pixels as a row layout centres them.
Item {
    id: root

    required property SessionReportModel model

    implicitHeight: Math.max(texts.height, 92)

    Column {
        id: texts
        y: Math.round((root.height - height) / 2)
        width: root.width - 18 - 92
        spacing: 10

        Item {
            width: eyebrow.x + eyebrow.width
            height: Math.max(pip.height, eyebrow.height)
            PipMascot {
                id: pip
                y: Math.round((parent.height - height) / 2)
                // a layout gives an item whole pixels, rounding its size up
                width: Math.ceil(implicitWidth)
                size: 20
                mood: "happy"
                Accessible.ignored: true
            }
            PlainLabel {
                id: eyebrow
                x: pip.width + 7
                y: Math.round((parent.height - height) / 2)
                text: qsTr("SESSION REPORT")
                font.family: Theme.eyebrow.family
                font.pixelSize: Theme.eyebrow.pixelSize
                font.weight: Theme.eyebrow.weight
                font.letterSpacing: 1.3
                color: Theme.textSecondary
            }
        }
        PlainLabel {
            width: parent.width
            text: root.model.title
            font: Theme.reportTitle
            color: Theme.textPrimary
            wrapMode: Text.Wrap
            // a title of any length leaves the report below it in view
            maximumLineCount: 3
            elide: Text.ElideRight
        }
        PlainLabel {
            width: parent.width
            text: root.model.subtitle
            font: Theme.caption
            color: Theme.textSecondary
            elide: Text.ElideRight
        }
    }

    // an 86 pt circle with the ring's 3 pt of room around it
    Item {
        objectName: "qualityRing"
        x: root.width - 92
        y: Math.round((root.height - 92) / 2)
        width: 92
        height: 92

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
