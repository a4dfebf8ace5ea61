#include "App/Platform/Wayland/Wlroots/SwayIpc.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QtEndian>

namespace quillmark::SwayIpc {

namespace {

// i3's IPC framing, which Sway keeps: the magic, then payload length and message type as 32-bit
// integers in the machine's byte order.
constexpr char magic[] = "i3-ipc";
constexpr qsizetype magicSize = sizeof magic - 1;
constexpr qsizetype headerSize = magicSize + 8;
constexpr quint32 getTree = 4;
// A tree of a few hundred windows is well under this; more is not a Sway talking.
constexpr quint32 maxReplyBytes = 16 * 1024 * 1024;

std::optional<FocusedWindow> windowOf(const QJsonObject &node)
{
    FocusedWindow window;
    if (const qint64 pid = node.value(QLatin1String("pid")).toInteger(); pid > 0)
        window.pid = pid;
    window.appId = node.value(QLatin1String("app_id")).toString();
    const QJsonObject properties = node.value(QLatin1String("window_properties")).toObject();
    window.wmClassInstance = properties.value(QLatin1String("instance")).toString();
    window.wmClassClass = properties.value(QLatin1String("class")).toString();
    // A focused workspace or output is not a window.
    if (!window.pid && window.appId.isEmpty() && window.wmClassClass.isEmpty())
        return std::nullopt;
    return window;
}

} // namespace

std::optional<FocusedWindow> focusedWindow(const QJsonObject &tree)
{
    // Depth first through tiled and floating containers: only one node has the focus.
    QList<QJsonObject> pending{tree};
    while (!pending.isEmpty()) {
        const QJsonObject node = pending.takeLast();
        if (node.value(QLatin1String("focused")).toBool())
            return windowOf(node);
        for (const char *children : {"nodes", "floating_nodes"}) {
            for (const QJsonValue &child : node.value(QLatin1String(children)).toArray())
                pending.append(child.toObject());
        }
    }
    return std::nullopt;
}

QByteArray treeRequest()
{
    QByteArray request(magic, magicSize);
    request.append(headerSize - magicSize, '\0');
    qToUnaligned<quint32>(0, request.data() + magicSize);
    qToUnaligned<quint32>(getTree, request.data() + magicSize + 4);
    return request;
}

TreeReply readTreeReply(const QByteArray &received)
{
    if (received.size() < headerSize)
        return {};
    const char *header = received.constData();
    const quint32 length = qFromUnaligned<quint32>(header + magicSize);
    if (QByteArrayView(header, magicSize) != QByteArrayView(magic, magicSize)
        || qFromUnaligned<quint32>(header + magicSize + 4) != getTree || length > maxReplyBytes)
        return {true, std::nullopt};
    if (received.size() < headerSize + qsizetype(length))
        return {};
    return {true, focusedWindow(QJsonDocument::fromJson(received.mid(headerSize, length)).object())};
}

std::optional<FocusedWindow> readFocusedWindow(const QString &socketPath, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return std::nullopt;
    const QByteArray request = treeRequest();
    if (socket.write(request) != request.size() || !socket.waitForBytesWritten(int(deadline.remainingTime())))
        return std::nullopt;
    QByteArray received;
    for (;;) {
        const TreeReply reply = readTreeReply(received);
        if (reply.isComplete)
            return reply.focused;
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(int(deadline.remainingTime())))
            return std::nullopt;
        received.append(socket.readAll());
    }
}

} // namespace quillmark::SwayIpc
