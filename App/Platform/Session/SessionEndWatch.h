#pragma once

#include <QDBusConnection>
#include <QObject>

#include <functional>

namespace quillmark {

/**
 * The desktop session ending without a termination signal: at logout the session bus may close
 * Quillmark's connection, or the X server (or XWayland) may go away first. Either is an end as on
 * SIGTERM, not a crash.
 *
 * Qt ends the process itself when its X connection breaks: it warns, then calls exit(1) from
 * inside its event handling. onDisplayLost runs there, on that warning (or, should Qt end without
 * it, in an exit handler), and the process then ends with status 0 at once. Main thread; one
 * instance at a time per process; it takes over Qt's message handler, passing every message on.
 */
class SessionEndWatch : public QObject
{
    Q_OBJECT

public:
    /** Watches `sessionBus` for its end and the application's X connection for its loss. */
    explicit SessionEndWatch(const QDBusConnection &sessionBus, QObject *parent = nullptr);
    ~SessionEndWatch() override;

    /** Runs once when the X connection broke, before the process ends with status 0; it must finish
        what quitting finishes without the event loop (the event loop never runs again). */
    std::function<void()> onDisplayLost;

Q_SIGNALS:
    /** The session bus closed the connection; emitted once. */
    void busLost();

private Q_SLOTS:
    void onBusDisconnected();

private:
    bool m_busLost = false;
};

} // namespace quillmark
