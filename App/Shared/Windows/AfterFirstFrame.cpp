#include "App/Shared/Windows/AfterFirstFrame.h"

#include <QPointer>
#include <QQuickWindow>
#include <QTimer>

#include <array>
#include <memory>

namespace quillmark {

void runAfterFirstFrame(QWindow *window, QObject *context, std::function<void()> action)
{
    auto *quickWindow = qobject_cast<QQuickWindow *>(window);
    if (!quickWindow || quickWindow->isExposed()) {
        action();
        return;
    }
    // Whichever of the frame and the window's end comes first runs the action; the other finds
    // it gone.
    auto pending = std::make_shared<std::function<void()>>(std::move(action));
    auto connections = std::make_shared<std::array<QMetaObject::Connection, 2>>();
    const auto run = [pending, connections, context = QPointer<QObject>(context)] {
        for (const QMetaObject::Connection &connection : *connections)
            QObject::disconnect(connection);
        if (!*pending || !context)
            return;
        const std::function<void()> action = std::move(*pending);
        *pending = nullptr;
        action();
    };
    // the frame is flushed to the screen after frameSwapped returns: the action waits a turn
    (*connections)[0] = QObject::connect(quickWindow, &QQuickWindow::frameSwapped, context,
                                         [run, context] { QTimer::singleShot(0, context, run); });
    (*connections)[1] = QObject::connect(quickWindow, &QObject::destroyed, context, run);
}

} // namespace quillmark
