#pragma once

#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QDBusServiceWatcher>
#include <QSet>
#include <QString>

#include <optional>

class QDBusContext;

namespace quillmark {

/**
 * Lets a method Quillmark exports answer only the process that owns a well-known bus name (the
 * compositor: "org.kde.KWin", "org.gnome.Shell"), so no other program on the session bus can
 * tell tracking which app is in front.
 *
 * The owner is followed as it changes (a compositor that restarts gets a new connection); asking
 * for it at first does not block, except for a call that arrives before the bus answered.
 * A refused caller gets org.freedesktop.DBus.Error.AccessDenied and is logged the first time.
 */
class BusNameOwnerGate
{
public:
    BusNameOwnerGate(QDBusConnection bus, QString wellKnownName);
    BusNameOwnerGate(const BusNameOwnerGate &) = delete;
    BusNameOwnerGate &operator=(const BusNameOwnerGate &) = delete;

    /** Whether the message context is serving comes from the name's current owner. When not,
        replies to it with AccessDenied and logs the caller (once per caller) before answering
        false. Call only from a method that serves a D-Bus call. */
    bool admit(const QDBusContext &context);

    /** Whether the connection with this unique name (":1.42") owns the name now. */
    [[nodiscard]] bool isOwner(const QString &uniqueName);

    [[nodiscard]] const QString &wellKnownName() const { return m_name; }

private:
    void settleFirstQuery();

    QString m_name;
    QDBusServiceWatcher m_watcher;
    std::optional<QDBusPendingCall> m_firstQuery;
    // The owner's unique name; empty while nobody owns the name.
    QString m_owner;
    QSet<QString> m_loggedCallers;
};

} // namespace quillmark
