#pragma once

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
 * Neither has an expanded state for Qt Quick items nor passes such a change on: ButtonStates does
 * that on both.
 */
namespace QtAccessibility {

/** Whether Qt itself tells that an item is disabled, and when that changes. */
[[nodiscard]] bool tellsDisabledItems();

/** Says `sentence` from `item`, an item of the Notification role that draws nothing; an empty
    sentence says nothing and leaves nothing to be read. Main thread only. */
void announce(QQuickItem &item, const QString &sentence);

} // namespace QtAccessibility

} // namespace quillmark
