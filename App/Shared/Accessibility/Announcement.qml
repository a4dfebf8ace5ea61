import QtQuick

// Heard, not seen: a sentence a screen reader speaks as it changes, wherever the keyboard is. Qt
// 6.4 has no announcement event; Orca speaks a notification as it shows, so each new text shows
// this anew. It draws nothing and takes no room.
//     Announcement { text: flow.stepAnnouncement }
Item {
    id: root

    property string text

    visible: false
    Accessible.role: Accessible.Notification
    Accessible.name: root.text
    onTextChanged: {
        visible = false;
        visible = text !== "";
    }
}
