#pragma once

#include <QDBusConnection>
#include <QString>
#include <QVariant>

/** Our own logind session on the system bus. Every call is short and starts no service. */
namespace quillmark::LogindSession {

/** Our session's object path: found by XDG_SESSION_ID, else by our pid ("auto" would name the
    caller's session as the bus daemon sees it, which need not be ours). Empty when logind does
    not tell; why is logged under quillmark.platform.session. */
[[nodiscard]] QString findPath(QDBusConnection &systemBus);

/** A property of the org.freedesktop.login1.Session at path; invalid when it cannot be read. */
[[nodiscard]] QVariant property(QDBusConnection &systemBus, const QString &path, const QString &name);

} // namespace quillmark::LogindSession
