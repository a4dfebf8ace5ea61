#include "App/Platform/Wayland/Wlroots/SwayFocusQuery.h"

#include <QLocalSocket>

#include <utility>

namespace quillmark {

SwayFocusQuery::SwayFocusQuery(QString socketPath, int timeoutMs, QObject *parent)
    : QObject(parent)
    , m_socketPath(std::move(socketPath))
{
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(timeoutMs);
    connect(&m_timeout, &QTimer::timeout, this, [this] { finish(std::nullopt); });
}

SwayFocusQuery::~SwayFocusQuery()
{
    dropSocket();
}

void SwayFocusQuery::ask(Answer answer)
{
    dropSocket();
    m_received.clear();
    m_answer = std::move(answer);
    m_socket = new QLocalSocket(this);
    connect(m_socket, &QLocalSocket::connected, this, [this] { m_socket->write(SwayIpc::treeRequest()); });
    connect(m_socket, &QLocalSocket::readyRead, this, &SwayFocusQuery::read);
    // A refused connection is reported from inside connectToServer: answer from the event loop.
    connect(
        m_socket, &QLocalSocket::errorOccurred, this,
        [this, question = ++m_question] {
            if (question == m_question && isAsking())
                finish(std::nullopt);
        },
        Qt::QueuedConnection);
    m_timeout.start();
    m_socket->connectToServer(m_socketPath);
}

void SwayFocusQuery::cancel()
{
    m_timeout.stop();
    dropSocket();
    m_answer = nullptr;
}

void SwayFocusQuery::read()
{
    m_received.append(m_socket->readAll());
    if (const SwayIpc::TreeReply reply = SwayIpc::readTreeReply(m_received); reply.isComplete)
        finish(reply.focused);
}

void SwayFocusQuery::finish(const std::optional<SwayIpc::FocusedWindow> &focused)
{
    m_timeout.stop();
    dropSocket();
    m_received.clear();
    if (Answer answer = std::exchange(m_answer, nullptr))
        answer(focused);
}

void SwayFocusQuery::dropSocket()
{
    if (!m_socket)
        return;
    m_socket->disconnect(this);
    m_socket->abort();
    m_socket->deleteLater();
    m_socket = nullptr;
}

} // namespace quillmark
