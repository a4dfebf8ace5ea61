import QtQuick
import Quillmark

// A fact of the onboarding and the settings: a symbol coloured by its tone beside the first line
// of its sentence, which wraps under itself.
Item {
    id: root

    required property string symbol
    // "good", "bad" or "neutral"
    required property string tone
    required property string text

    implicitWidth: 240
    implicitHeight: Math.max(label.implicitHeight, 15)

    SymbolIcon {
        objectName: "factSymbol"
        y: 2
        width: 15
        height: 11
        name: root.symbol
        color: OnboardingRules.factToneColor(root.tone)
    }
    PlainLabel {
        id: label
        x: 25
        width: Math.max(0, root.width - x)
        text: root.text
        font: Theme.caption
        color: Theme.textSecondary
        wrapMode: Text.Wrap
    }
}
