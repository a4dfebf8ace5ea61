import QtQuick
import QtQuick.Templates as T
import Quillmark

// A planner button's rounded fill and border, coloured by its kind and state.
RoundedBox {
    required property T.AbstractButton button
    required property string kind
    required property bool selected

    radius: Theme.largeControlRadius
    color: PlannerStyle.buttonBackground(kind, selected, button.enabled, button.hovered, button.pressed)
    borderWidth: 1
    borderColor: PlannerStyle.buttonBorder(kind, selected, button.enabled, button.hovered, button.pressed)
}
