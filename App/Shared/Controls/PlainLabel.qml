import QtQuick

// Text that is always shown as the literal characters. Qt's automatic format would render a tag in
// an app's name, a site's host or a goal's name as markup (and `<img src=…>` would load an address),
// so every text in the views is a PlainLabel, ours included: scripts/check-plain-text holds it.
// Qt 6.4 leaves a bare Text out of the accessibility tree: a label is static text named by what it
// shows. A label that only repeats what its control or figure already says sets
// `Accessible.ignored: true`.
Text {
    textFormat: Text.PlainText
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
