#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QQuickItem;
class QQuickWindow;

namespace quillmark::testsupport {

/** Presses Tab in `window` until the keyboard is back on the first item it stopped at, at most
    `limit` times, calling `atEach` (if given) at each stop as it is reached; the items it stopped
    at, in order (empty when nothing takes the keyboard). */
QList<QQuickItem *> tabStops(QQuickWindow &window, const std::function<void(QQuickItem &)> &atEach = {},
                             int limit = 300);

/** Whether every scrolling view around `item` shows it whole, so a user sees what has the keyboard. */
bool shownWhole(const QQuickItem &item);

/** Tab goes round from wherever the keyboard was: `round` (what was heard at each stop, in order)
    read from its first entry equal to `first`; as it is when there is none. */
QStringList fromFirst(const QStringList &round, const QString &first);

/** The item's accessible name, as a screen reader reads it. */
QString accessibleName(QQuickItem &item);

} // namespace quillmark::testsupport
