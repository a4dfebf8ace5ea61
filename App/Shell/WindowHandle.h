#pragma once

#include <QObject>

namespace quillmark {

/**
 * One open window of the focus interface, as the coordinator sees it. The window was shown, raised
 * and activated when it was opened; closing it (by the user or by close()) emits closed() once and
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
