pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillmark

// "Recent sessions": one row per recently finished session (the first four of five or more until
// expanded), dividers between rows; a row's click asks for the session's report.
DashboardCard {
    id: root

    required property RecentListModel recents

    title: qsTr("Recent sessions")
    subtitle: qsTr("Your latest work · select a session for its report")

    PlainLabel {
        objectName: "recentsEmpty"
        Layout.fillWidth: true
        visible: root.recents.isEmpty
        text: qsTr("Nothing finished yet. Start a session from the island or the button above.")
        wrapMode: Text.WordWrap
        font: Theme.caption
        color: Theme.textSecondary
    }
    ColumnLayout {
        Layout.fillWidth: true
        visible: !root.recents.isEmpty
        spacing: 0

        Repeater {
            id: rows
            // 180 wide, or as wide as the widest start and tag, so the columns line up
            readonly property real titleWidth: {
                let widest = 180;
                for (let i = 0; i < count; ++i) {
                    const row = itemAt(i) as RecentRow;
                    if (row)
                        widest = Math.max(widest, row.metaWidth);
                }
                return widest;
            }
            model: root.recents.shown
            delegate: RecentRow {
                id: row
                required property string sessionId
                Layout.fillWidth: true
                titleWidth: rows.titleWidth
                onOpen: root.recents.open(row.sessionId)
            }
        }
    }
    CardFoldLink {
        objectName: "recentsToggle"
        fold: root.recents.shown
        showLessName: qsTr("Show less, recent sessions")
    }
}
