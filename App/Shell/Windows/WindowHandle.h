#pragma once

#include <QObject>

namespace quillmark {

/** Whether a window takes the keyboard as it opens: one the user asked for does; one Quillmark
    opens on its own (the report at an automatic end) shows without it, so the user's typing goes
    on where it was. */
enum class WindowFocus { take, leave };

/**
 * One open window of the focus interface, as the coordinator sees it. The window was shown and
 * raised when it was opened, and activated unless it was opened with WindowFocus::leave; closing it (by the user or by close()) emits closed() once and
 * hides it, but the handle stays valid until its owner lets it go.
 */
class WindowHandle : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /** Shown and not minimised; false once closed. */
    [[nodiscard]] virtual bool isVisible() const = 0;
    /** Brings the window to the front, gives it the keyboard and activates the application. */
    virtual void raise() = 0;
    /** Closes the window; does nothing when it is already closed. */
    virtual void close() = 0;

Q_SIGNALS:
    void closed();
};

} // namespace quillmark
