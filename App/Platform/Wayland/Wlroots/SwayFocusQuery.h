#pragma once

#include "App/Platform/Wayland/Wlroots/SwayIpc.h"

#include <QObject>
#include <QTimer>

#include <functional>

class QLocalSocket;

namespace quillmark {

/**
 * Asks Sway for the window with the focus without blocking the thread: the request is written and
 * the reply read as the socket becomes ready, and the answer is handed over from the event loop.
 * One question at a time: asking again drops the question before, whose answer would be older.
 * Main thread.
 */
class SwayFocusQuery : public QObject
{
    Q_OBJECT

public:
    using Answer = std::function<void(const std::optional<SwayIpc::FocusedWindow> &)>;

    /** Sway answers at once; one that takes longer than timeoutMs is stuck, and counts as no answer. */
    SwayFocusQuery(QString socketPath, int timeoutMs, QObject *parent = nullptr);
    ~SwayFocusQuery() override;

    /** Asks; `answer` gets the focused window, or none when Sway did not answer in time or no window
        has the focus. Never called back from inside ask(). */
    void ask(Answer answer);
    /** Drops the question asked: its answer is no longer wanted. */
    void cancel();
    [[nodiscard]] bool isAsking() const { return bool(m_answer); }
    [[nodiscard]] const QString &socketPath() const { return m_socketPath; }

private:
    void read();
    void finish(const std::optional<SwayIpc::FocusedWindow> &focused);
    void dropSocket();

    QString m_socketPath;
    QTimer m_timeout;
    QLocalSocket *m_socket = nullptr;
    QByteArray m_received;
    // Tells a late error of a dropped socket from one of the question asked now.
    quint64 m_question = 0;
    Answer m_answer;
};

} // namespace quillmark
