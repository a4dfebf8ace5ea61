import QtQuick
import Quillmark

// The small upper-case caption above a group of fields ("GOAL", "TARGET", "COUNTS AS WORK").
PlainLabel {
    font.family: Theme.eyebrow.family
    font.pixelSize: Theme.eyebrow.pixelSize
    font.weight: Theme.eyebrow.weight
    font.capitalization: Font.AllUppercase
    color: Theme.textSecondary
}
