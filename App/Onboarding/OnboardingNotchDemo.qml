import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls
import QtQuick.Layouts
import Quillmark

// The practice island of the welcome step: a pretend session over the desk. Stores nothing.
Column {
    id: root

    // the flow's practice goal; edits go out through goalEdited
    required property string goal
    required property bool reduceMotion
    readonly property OnboardingPracticeModel practice: practiceModel

    signal goalEdited(string text)

    spacing: 10

    OnboardingPracticeModel {
        id: practiceModel
        goal: root.goal
    }

    component IslandColor: ColorAnimation {
        duration: 400
        easing.type: Easing.BezierSpline
        easing.bezierCurve: [0.22, 1.0, 0.36, 1.0, 1.0, 1.0]
    }

    Item {
        id: desk
        width: root.width
        height: 239

        OnboardingDesk {
            anchors.fill: parent
        }
        Column {
            id: deskContent
            objectName: "deskContent"
            width: parent.width
            spacing: 10
            opacity: root.practice.planning ? 0 : 1
            enabled: !root.practice.planning
            Accessible.ignored: root.practice.planning
            Behavior on opacity {
                enabled: !root.reduceMotion
                IslandAnimation {}
            }

            Item {
                width: 1
                height: 67 - deskContent.spacing
            }
            PlainLabel {
                objectName: "deskTitle"
                width: parent.width - 44
                x: 22
                horizontalAlignment: Text.AlignHCenter
                text: root.practice.deskTitle
                font.pixelSize: Theme.panelTitle.pixelSize
                font.weight: Font.Medium
                font.letterSpacing: -0.4
                color: Theme.textPrimary
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            PlainLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.practice.deskSubtitle
                font: Theme.footnote
                color: Theme.textSecondary
            }
            Item {
                width: 1
                height: 0
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8
                Repeater {
                    model: [
                        { title: qsTr("Notes"), symbol: "note.text", drift: false },
                        { title: qsTr("Videos"), symbol: "play.rectangle", drift: true }
                    ]
                    // Not Bound, as Qt 6.4's Loader refuses that: the linter cannot tell root in here.
                    // qmllint disable unqualified
                    delegate: AbstractButton {
                        id: appButton
                        required property var modelData
                        readonly property bool active: root.practice.drifting === modelData.drift
                        objectName: modelData.drift ? "videos" : "notes"
                        activeFocusOnTab: true
                        leftPadding: 13
                        rightPadding: 13
                        topPadding: 8
                        bottomPadding: 8
                        text: modelData.title
                        checkable: false
                        Accessibility.selected: active
                        contentItem: Row {
                            spacing: 6
                            SymbolIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 12
                                height: 12
                                name: appButton.modelData.symbol
                                color: Theme.textPrimary
                            }
                            PlainLabel {
                                anchors.verticalCenter: parent.verticalCenter
                                text: appButton.text
                                font: Theme.medium(Theme.caption)
                                color: Theme.textPrimary
                                Accessible.ignored: true
                            }
                        }
                        background: Rectangle {
                            radius: 8
                            color: appButton.active ? Qt.rgba(1, 1, 1, 0.12) : Qt.rgba(0, 0, 0, 0.16)
                            border.width: 1
                            border.color: appButton.active ? Qt.rgba(1, 1, 1, 0.22) : Qt.rgba(1, 1, 1, 0.05)
                        }
                        FocusRing {
                            radius: 8
                        }
                        onClicked: root.practice.drifting = modelData.drift
                    }
                    // qmllint enable unqualified
                }
            }
            PlainLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Try switching apps. Then click Pip to make a plan.")
                font.pixelSize: Theme.eyebrow.pixelSize
                color: Theme.textSecondary
            }
        }

        Item {
            id: island
            objectName: "practiceIsland"
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.practice.islandWidth
            height: islandColumn.implicitHeight
            Behavior on width {
                enabled: !root.reduceMotion
                IslandAnimation {}
            }

            IslandShape {
                anchors.fill: parent
                cornerRadius: 15
                ear: 8
                color: Theme.islandFill
            }
            Column {
                id: islandColumn
                width: parent.width

                RowLayout {
                    x: 17
                    width: parent.width - 34
                    height: 40
                    AbstractButton {
                        id: pip
                        objectName: "pip"
                        activeFocusOnTab: true
                        // the planner's own close button follows it: Pip is heard as the toggle it is
                        Accessibility.name: qsTr("Open or close practice planner")
                        contentItem: Row {
                            spacing: 4
                            PipMascot {
                                anchors.verticalCenter: parent.verticalCenter
                                size: 24
                                mood: root.practice.pipMood
                            }
                            PlainLabel {
                                objectName: "driftTag"
                                anchors.verticalCenter: parent.verticalCenter
                                visible: root.practice.showsDriftTag
                                text: qsTr("drift")
                                font: Theme.medium(Theme.eyebrow)
                                color: Theme.driftText
                            }
                        }
                        background: null
                        FocusRing {
                            anchors.margins: -3
                            radius: Theme.controlRadius
                        }
                        onClicked: root.practice.togglePlanning()
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                    PlainLabel {
                        objectName: "clock"
                        visible: !root.practice.planning
                        text: root.practice.clockText
                        font.family: "monospace"
                        font.pixelSize: Theme.caption.pixelSize
                        font.weight: Font.DemiBold
                        color: root.practice.drifting ? Theme.driftText : Theme.textPrimary
                        Behavior on color {
                            enabled: !root.reduceMotion
                            IslandColor {}
                        }
                    }
                    AbstractButton {
                        id: close
                        objectName: "closePlanner"
                        visible: root.practice.planning
                        activeFocusOnTab: true
                        Accessibility.name: qsTr("Close practice planner")
                        implicitWidth: 16
                        implicitHeight: 16
                        contentItem: SymbolIcon {
                            name: "xmark"
                            color: Theme.textPrimary
                        }
                        background: null
                        padding: 3
                        // Hidden from here on: it must not keep the keyboard, or Return would
                        // press nothing instead of the window's default button.
                        onClicked: {
                            root.practice.planning = false;
                            root.forceActiveFocus();
                        }
                        FocusRing {
                            anchors.margins: -3
                            radius: 5
                        }
                    }
                }
                Item {
                    x: 19
                    width: parent.width - 38
                    height: 1.5
                    Accessible.ignored: true
                    Rectangle {
                        anchors.fill: parent
                        radius: height / 2
                        color: Theme.stroke
                    }
                    Rectangle {
                        objectName: "progressFill"
                        width: parent.width * root.practice.progress
                        height: parent.height
                        radius: height / 2
                        color: root.practice.drifting ? Theme.drift : Theme.green
                        Behavior on color {
                            enabled: !root.reduceMotion
                            IslandColor {}
                        }
                    }
                }
                Loader {
                    active: root.practice.planning
                    visible: active
                    width: parent.width
                    // Not Bound, as Qt 6.4's Loader refuses that: the linter cannot tell root in here.
                    // qmllint disable unqualified
                    sourceComponent: ColumnLayout {
                        spacing: 11
                        Item {
                            Layout.preferredHeight: 13 - parent.spacing
                        }
                        PlainLabel {
                            Layout.leftMargin: 23
                            text: qsTr("What are we making?")
                            font: Theme.semibold(Theme.body)
                            color: Theme.textPrimary
                        }
                        TextField {
                            id: goalField
                            objectName: "goalField"
                            Layout.leftMargin: 23
                            Layout.rightMargin: 23
                            Layout.fillWidth: true
                            text: root.practice.goal
                            placeholderText: qsTr("Finish the first draft")
                            placeholderTextColor: Theme.textTertiary
                            font: Theme.caption
                            color: Theme.textPrimary
                            padding: 9
                            // the planner opens with the keyboard here, from Pip's button or a click
                            Component.onCompleted: forceActiveFocus()
                            Accessibility.name: qsTr("What are we making?")
                            background: Rectangle {
                                radius: 7
                                color: Theme.surface
                            }
                            FocusRing {
                                radius: 7
                            }
                            onTextEdited: root.goalEdited(text)
                            onAccepted: root.practice.start()
                        }
                        RowLayout {
                            Layout.leftMargin: 23
                            Layout.rightMargin: 23
                            Layout.fillWidth: true
                            spacing: 7
                            Repeater {
                                model: [25, 45, 60]
                                delegate: T.RadioButton {
                                    id: chip
                                    required property int modelData
                                    readonly property bool selected: root.practice.minutes === modelData
                                    objectName: "chip" + modelData
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 1
                                    activeFocusOnTab: true
                                    topPadding: 6
                                    bottomPadding: 6
                                    implicitWidth: implicitContentWidth + leftPadding + rightPadding
                                    implicitHeight: implicitContentHeight + topPadding + bottomPadding
                                    text: qsTr("%1 min").arg(modelData)
                                    checkable: false
                                    autoExclusive: false
                                    checked: selected
                                    indicator: null
                                    contentItem: PlainLabel {
                                        text: chip.text
                                        horizontalAlignment: Text.AlignHCenter
                                        font: Theme.footnote
                                        color: chip.selected ? Theme.green : Theme.textSecondary
                                        Accessible.ignored: true
                                    }
                                    background: Rectangle {
                                        radius: Theme.controlRadius
                                        color: chip.selected ? Qt.rgba(Theme.green.r, Theme.green.g, Theme.green.b, 0.17)
                                                             : Theme.surface
                                    }
                                    FocusRing {
                                        radius: Theme.controlRadius
                                    }
                                    onClicked: root.practice.minutes = modelData
                                }
                            }
                        }
                        AbstractButton {
                            id: startButton
                            objectName: "startPractice"
                            Layout.leftMargin: 23
                            Layout.rightMargin: 23
                            Layout.fillWidth: true
                            enabled: root.practice.canStart
                            activeFocusOnTab: true
                            topPadding: 9
                            bottomPadding: 9
                            text: qsTr("Try this session")
                            contentItem: PlainLabel {
                                text: startButton.text
                                horizontalAlignment: Text.AlignHCenter
                                font: Theme.semibold(Theme.caption)
                                color: Theme.onAccent
                                Accessible.ignored: true
                            }
                            background: Rectangle {
                                radius: 7
                                color: Theme.green
                                opacity: startButton.enabled ? 1 : 0.45
                            }
                            FocusRing {
                                radius: 7
                            }
                            onClicked: root.practice.start()
                        }
                        Item {
                            Layout.preferredHeight: 17 - parent.spacing
                        }
                    }
                    // qmllint enable unqualified
                }
            }
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 5
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            width: 10
            height: 10
            name: "hand.tap"
            color: Theme.textSecondary
        }
        PlainLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Practice preview · this won’t create a real session")
            font.pixelSize: Theme.eyebrow.pixelSize
            color: Theme.textSecondary
        }
    }
}
