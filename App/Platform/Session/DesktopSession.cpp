#include "App/Platform/Session/DesktopSession.h"

#include "App/Platform/Session/LogindSession.h"
#include "App/Platform/X11/XcbConnection.h"

namespace quillmark {

namespace {

bool names(const QStringList &desktops, QLatin1String desktop)
{
    return desktops.contains(desktop, Qt::CaseInsensitive);
}

} // namespace

DesktopSession DesktopSession::read(QDBusConnection systemBus)
{
    DesktopSession session;
    session.sessionTypeVariable = qEnvironmentVariable("XDG_SESSION_TYPE");
    session.waylandDisplayVariable = qEnvironmentVariable("WAYLAND_DISPLAY");
    session.currentDesktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts);
    if (systemBus.isConnected()) {
        session.logindSessionPath = LogindSession::findPath(systemBus);
        if (!session.logindSessionPath->isEmpty())
            session.logindType =
                LogindSession::property(systemBus, *session.logindSessionPath, QStringLiteral("Type")).toString();
    }
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        session.xDisplayIsXWayland = XcbConnection().isXWayland();
    return session;
}

DesktopSession::Kind DesktopSession::kind() const
{
    if (xDisplayIsXWayland || logindType == u"wayland")
        return Kind::wayland;
    if (logindType == u"x11")
        return Kind::x11;
    if (sessionTypeVariable == u"wayland" || !waylandDisplayVariable.isEmpty())
        return Kind::wayland;
    return Kind::x11;
}

DesktopSession::Desktop DesktopSession::desktop() const
{
    if (names(currentDesktops, QLatin1String("GNOME")))
        return Desktop::gnome;
    if (names(currentDesktops, QLatin1String("KDE")))
        return Desktop::kde;
    return Desktop::other;
}

bool DesktopSession::islandTakesKeyboard() const
{
    return !isWayland() || desktop() == Desktop::gnome;
}

} // namespace quillmark
