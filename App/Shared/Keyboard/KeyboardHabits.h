#pragma once

#include <QObject>

class QQuickItem;

namespace quillmark {

/**
 * The desktop's keyboard habits in every Qt Quick window of the process, kept in one place:
 * - Return and Enter press the focused button as Space does (Qt Quick's buttons know only
 *   Space), and a window's Return shortcut (its default action) does not fire over it;
 * - a Tab stop that takes the focus from the keyboard (Tab, Backtab, a shortcut) or from the
 *   program is scrolled into view in every scroller it sits in;
 * - a window that closes or hides lets go of the keyboard, as one that another window replaced,
 *   so nothing of a closed window is focused.
 * Installed on the application once, by prepareQmlEngine. Main thread only.
 */
class KeyboardHabits : public QObject
{
    Q_OBJECT

public:
    /** Installs the habits on the running application; later calls do nothing. */
    static void install();

    /** Scrolls each Flickable that `item` sits in just enough to show it, with a small margin
        so its focus ring shows too. */
    static void scrollIntoView(QQuickItem &item);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};

} // namespace quillmark
