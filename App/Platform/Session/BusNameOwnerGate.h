#pragma once

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QSet>
#include <QString>

#include <optional>

class QDBusContext;

namespace quillmark {

/**
 * Lets a method Quillmark exports, or a signal it listens to, be heard only from the desktop's own
 * service that owns a well-known bus name (the compositor: "org.kde.KWin", "org.gnome.Shell"; the
 * screen saver), so no other program on the session bus can tell tracking which app is in front or
 * that the screen is locked.
 *
 * The desktop's service is the name's first owner. A later owner (the service restarted, or a
 * client took the name once the service left) is believed only when its process runs the same
 * program as the first one did. The owner is followed as it changes. The constructor asks the bus
 * daemon for the owner and its process, and each new owner costs one such call: short blocking
 * calls (1 s at most each), as the program must be learnt while its process is there.
 *
 * A refused caller gets org.freedesktop.DBus.Error.AccessDenied and is logged the first time.
 */
class BusNameOwnerGate
{
public:
    BusNameOwnerGate(QDBusConnection bus, QString wellKnownName);
    BusNameOwnerGate(const BusNameOwnerGate &) = delete;
    BusNameOwnerGate &operator=(const BusNameOwnerGate &) = delete;

    /** Whether the message context is serving comes from the name's current, believed owner. When
        not, replies to a method call with AccessDenied and logs the caller (once per caller) before
        answering false. Call only from a slot that serves a D-Bus message. */
    bool admit(const QDBusContext &context);

    /** Whether the connection with this unique name (":1.42") owns the name now and is believed. */
    [[nodiscard]] bool isOwner(const QString &uniqueName) const;

    [[nodiscard]] const QString &wellKnownName() const { return m_name; }

private:
    void takeOwner(const QString &uniqueName);
    [[nodiscard]] QString programOf(const QString &uniqueName);

    QDBusConnection m_bus;
    QString m_name;
    QDBusServiceWatcher m_watcher;
    // The owner's unique name; empty while nobody owns the name.
    QString m_owner;
    bool m_ownerBelieved = false;
    // The program the first owner ran (empty when it could not be read); none before the first.
    std::optional<QString> m_program;
    QSet<QString> m_loggedCallers;
};

} // namespace quillmark
