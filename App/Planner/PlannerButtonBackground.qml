import QtQuick
import QtQuick.Templates as T
import Quillmark

// A planner button's rounded fill and border, coloured by its kind and state.
RoundedBox {
    required property T.AbstractButton button
    required property string kind
    required property bool selected
    // drawn as disabled when false, also where the button stays enabled to be reached by Tab
    property bool usable: button.enabled

    radius: Theme.largeControlRadius
    color: PlannerStyle.buttonBackground(kind, selected, usable, button.hovered, button.pressed)
    borderWidth: 1
    borderColor: PlannerStyle.buttonBorder(kind, selected, usable, button.hovered, button.pressed)
}
