import QtQuick
import Quillmark

// The link under a card's folded list: "Show all 5 goals", or "Show less" while it shows all;
// a screen reader hears it as expanded then.
TextLink {
    id: root

    required property ListFold fold
    /** "Show less" alone could be any card's: "Show less, goals". */
    required property string showLessName

    visible: root.fold.foldable
    text: root.fold.toggleText
    color: Theme.green
    Accessibility.name: root.fold.showingAll ? root.showLessName : root.text
    Accessibility.expanded: root.fold.showingAll
    onClicked: root.fold.toggle()
}
