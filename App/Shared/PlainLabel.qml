import QtQuick

// Text that is always shown as the literal characters. Qt's automatic format would render a tag in
// an app's name, a site's host or a goal's name as markup (and `<img src=…>` would load an address),
// so every text in the views is a PlainLabel, ours included: scripts/check-plain-text holds it.
Text {
    textFormat: Text.PlainText
}
