#pragma once

#include <QAccessible>

#include <memory>

class QQuickItem;
class QString;

namespace quillmark {

/**
 * What a screen reader is told differently on Qt 6.4 and Qt 6.8: the one place that knows which
 * Qt it runs on. Everything else in this folder is the same on both.
 *
 * - A disabled item: Qt 6.8 tells every disabled item unavailable, and the change as it happens;
 *   Qt 6.4 tells every item enabled, so a button marked `Accessibility.dimmable` gets our
 *   interface (see ButtonStates) and we tell its changes.
 * - An announcement: Qt 6.8 sends one (AT-SPI's Announcement event); Qt 6.4 has none, and Orca
 *   speaks a notification as it shows, so the announcing item shows anew for each sentence.
 *
 * - A combo box's choice: Orca 48 reads it from the combo box's "valuetext" attribute, else takes
 *   its name for it ("Raw activity combo box Raw activity"); Qt 6.8 passes an interface's
 *   attributes on, so ours give the choice shown. Qt 6.4 passes none, and Orca 43 reads the
 *   choice from the text shown inside.
 *
 * Neither has an expanded state for Qt Quick items nor passes such a change on: ButtonStates does
 * that on both.
 */
namespace QtAccessibility {

/** What an interface of ours tells as attributes beside Qt's facts; see attributesOf. */
class Attributes;
struct AttributesDeleter {
    void operator()(Attributes *attributes) const;
};
using AttributesHandle = std::unique_ptr<Attributes, AttributesDeleter>;

/** Whether Qt itself tells that an item is disabled, and when that changes. */
[[nodiscard]] bool tellsDisabledItems();

/** Says `sentence` from `item`, an item of the Notification role that draws nothing; an empty
    sentence says nothing and leaves nothing to be read. Main thread only. */
void announce(QQuickItem &item, const QString &sentence);

/** The attributes of `item` for an interface of ours: a combo box's choice on Qt 6.8; null for
    any other item, and on Qt 6.4. They follow the item while it lives. */
[[nodiscard]] AttributesHandle attributesOf(QQuickItem &item);

/** `attributes` as the interface of `type`, for QAccessibleInterface::interface_cast; null when
    they are not that interface or there are none. */
[[nodiscard]] void *castAttributes(Attributes *attributes, QAccessible::InterfaceType type);

} // namespace QtAccessibility

} // namespace quillmark
