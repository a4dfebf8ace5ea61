#include "App/Platform/Gnome/ShellExtensionFrontmostAppMonitor.h"

#include "App/Platform/DesktopEntries/InstalledApps.h"
#include "App/Platform/Gnome/GnomeLog.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QLoggingCategory>

namespace quillmark {

namespace {

QString desktopIdOf(const QString &shellAppId)
{
    // The Shell names an app without an entry "window:<n>"; that says nothing about it.
    if (shellAppId.startsWith(QLatin1String("window:")))
        return {};
    QString id = shellAppId;
    if (id.endsWith(QLatin1String(".desktop")))
        id.chop(8);
    return id;
}

} // namespace

ShellExtensionFrontmostAppMonitor::ShellExtensionFrontmostAppMonitor(InstalledApps &resolver,
                                                                     QDBusConnection sessionBus, QObject *parent)
    : FrontmostAppMonitor(parent)
    , m_resolver(resolver)
    , m_bus(sessionBus)
    , m_shell(sessionBus, QStringLiteral("org.gnome.Shell"))
{
    if (!m_bus.isConnected())
        return;
    m_registered = m_bus.registerObject(QString::fromLatin1(objectPath), this, QDBusConnection::ExportScriptableSlots);
    if (!m_registered) {
        qCWarning(lcGnome) << "cannot serve" << objectPath << "on the session bus; the Shell extension is not heard";
        return;
    }
    m_bus.send(QDBusMessage::createSignal(QString::fromLatin1(objectPath), QString::fromLatin1(interfaceName),
                                          QStringLiteral("ReportRequested")));
}

ShellExtensionFrontmostAppMonitor::~ShellExtensionFrontmostAppMonitor()
{
    if (m_registered)
        m_bus.unregisterObject(QString::fromLatin1(objectPath));
}

void ShellExtensionFrontmostAppMonitor::FocusChanged(const QVariantMap &window)
{
    if (!m_shell.admit(*this))
        return;
    // Available from the first report on, before it is passed on: GNOME's monitor reads the app
    // from here once this one is available, and is told of the turn after the app is stored.
    const bool first = !std::exchange(m_heard, true);
    const std::optional<AppIdentity> app = identify(window);
    // Quillmark's own windows are not activity: the application before them stays in front.
    if (!app || app->pid != QCoreApplication::applicationPid())
        setFront(app);
    if (first)
        Q_EMIT availabilityChanged(true);
}

std::optional<AppIdentity> ShellExtensionFrontmostAppMonitor::identify(const QVariantMap &window) const
{
    if (window.isEmpty())
        return std::nullopt;
    std::optional<qint64> pid;
    if (const qint64 value = window.value(QStringLiteral("pid")).toLongLong(); value > 0)
        pid = value;
    const auto text = [&window](const char *key) { return window.value(QString::fromLatin1(key)).toString(); };
    // The sandbox names a Flatpak app for certain; then the Shell's own tracker, which matched the
    // window to an entry as the X11 path does.
    for (const QString &id : {text("sandboxedAppId"), desktopIdOf(text("appId"))}) {
        if (std::optional<AppIdentity> app = m_resolver.installed(id, pid))
            return app;
    }
    // For a native window the Shell's "WM class" is the window's app ID; under XWayland the real WM_CLASS.
    if (window.value(QStringLiteral("wayland")).toBool())
        return m_resolver.resolve(AppResolver::waylandWindow(pid, text("wmClass"), text("gtkApplicationId")));
    return m_resolver.resolve({pid, text("gtkApplicationId"), text("wmClassInstance"), text("wmClass")});
}

} // namespace quillmark
