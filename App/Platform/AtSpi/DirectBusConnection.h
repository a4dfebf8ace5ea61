#pragma once

#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

struct DBusConnection;

namespace quillmark {

/**
 * A connection of its own to one D-Bus bus, for blocking calls from one worker thread.
 *
 * A QDBusConnection routes every message through Qt's D-Bus thread: each call wakes that thread
 * to send and again to receive, and then the caller. Here the calling thread writes its calls and
 * waits on the socket itself, so a call costs the caller one wake-up, and calls sent together
 * share theirs. It listens to nothing: what the bus sends it besides replies is dropped.
 *
 * Values come back as Qt types: basic values as themselves, object paths as QString, a variant
 * as QDBusVariant, arrays and structures as QVariantList, dictionaries as QVariantMap (keys as
 * text), a file descriptor as an empty QVariant (it is never taken). Arguments may be QString,
 * int, uint or bool. Thread-safe as libdbus is, but meant for one thread at a time.
 */
class DirectBusConnection
{
public:
    struct Call {
        QString service;
        QString path;
        QString interface;
        QString method;
        QVariantList arguments;
    };
    struct Reply {
        /** The reply's first value; none for an error or a reply without values. */
        std::optional<QVariant> value;
        /** The D-Bus error's name, or empty. A call that timed out is
            "org.freedesktop.DBus.Error.NoReply"; one on a lost connection "…Error.Disconnected". */
        QString error;
    };

    /** Connects to the bus at address and says hello, waiting at most timeoutMs; none when that fails. */
    [[nodiscard]] static std::unique_ptr<DirectBusConnection> open(const QString &address, int timeoutMs);
    ~DirectBusConnection();
    DirectBusConnection(const DirectBusConnection &) = delete;
    DirectBusConnection &operator=(const DirectBusConnection &) = delete;

    [[nodiscard]] bool isConnected() const;
    /** The name the bus gave this connection. */
    [[nodiscard]] const QString &uniqueName() const { return m_uniqueName; }

    /** Sends every call, then waits for every reply, each at most timeoutMs after it was sent.
        The replies come in the order of the calls. */
    std::vector<Reply> callAll(const std::vector<Call> &calls, int timeoutMs);
    Reply call(const Call &call, int timeoutMs);

private:
    explicit DirectBusConnection(DBusConnection *connection);
    void dropUnread();

    DBusConnection *m_connection;
    QString m_uniqueName;
};

} // namespace quillmark
