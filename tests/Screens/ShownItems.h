#pragma once

#include <QRectF>
#include <QString>

class QObject;
class QQuickItem;

namespace quillmark::screens {

/** Facts about the items of a laid-out window that the audits share. */

/** The item's QML type name ("PlannerButton"), else its Qt class without "QQuick". */
[[nodiscard]] QString typeName(const QObject *object);
/** Whether the object's type is declared in QML. */
[[nodiscard]] bool isQmlType(const QObject *object);
/** A Text, TextInput or TextEdit. */
[[nodiscard]] bool isText(const QQuickItem *item);
[[nodiscard]] QString shownText(const QQuickItem *item);
/** The item by its type, object name, text and the views it sits in, for a fault's text. */
[[nodiscard]] QString describe(const QQuickItem *item);
/** Visible and not (nearly) transparent, its ancestors' opacity included. */
[[nodiscard]] bool isShown(const QQuickItem *item);
/** The item's own rectangle in scene coordinates. */
[[nodiscard]] QRectF sceneRect(const QQuickItem *item);
/** Whether the item cuts what its children draw: a clipping item or a scroller (Flickable). */
[[nodiscard]] bool clips(const QQuickItem *item);
/** The part of the item's rectangle that is on screen: cut by every clipping item and scroller
    above it and by the window. Empty when scrolled or clipped away. */
[[nodiscard]] QRectF onScreenRect(const QQuickItem *item);

} // namespace quillmark::screens
