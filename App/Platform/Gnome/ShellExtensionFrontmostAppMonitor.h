#pragma once

#include "App/Platform/Session/BusNameOwnerGate.h"
#include "App/Platform/FrontmostAppMonitor.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QVariantMap>

namespace quillmark {

class InstalledApps;

/**
 * The front application as Quillmark's GNOME Shell extension reports it: the extension calls
 * FocusChanged on "app.quillmark.Quillmark" at objectPath each time the focused window changes,
 * for every window the Shell manages (native Wayland and XWayland, with or without accessibility).
 *
 * Only the Shell may report: a call from any other connection than the current owner of
 * org.gnome.Shell is refused (AccessDenied) and logged once per caller.
 *
 * The process must own "app.quillmark.Quillmark" (SessionBusInstance) for the extension to find
 * it. On construction the monitor signals ReportRequested, to which the extension answers with
 * the window in front, so a Quillmark started after the Shell learns it at once.
 */
class ShellExtensionFrontmostAppMonitor : public FrontmostAppMonitor, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "app.quillmark.ShellFocus")

public:
    static constexpr const char *objectPath = "/app/quillmark/ShellFocus";
    static constexpr const char *interfaceName = "app.quillmark.ShellFocus";
    /** resolver must outlive the monitor. */
    explicit ShellExtensionFrontmostAppMonitor(InstalledApps &resolver,
                                               QDBusConnection sessionBus = QDBusConnection::sessionBus(),
                                               QObject *parent = nullptr);
    ~ShellExtensionFrontmostAppMonitor() override;

    /** The extension has reported since this monitor was made. */
    [[nodiscard]] bool isAvailable() const override { return m_heard; }

public Q_SLOTS:
    /** The focused window: "appId" (the Shell's desktop-file ID, with ".desktop"), "pid",
        "wmClass", "wmClassInstance", "gtkApplicationId", "sandboxedAppId"; an empty map when no
        window has the focus. Unknown keys are ignored. */
    Q_SCRIPTABLE void FocusChanged(const QVariantMap &window);

private:
    [[nodiscard]] std::optional<AppIdentity> identify(const QVariantMap &window) const;

    InstalledApps &m_resolver;
    QDBusConnection m_bus;
    BusNameOwnerGate m_shell;
    bool m_registered = false;
    bool m_heard = false;
};

} // namespace quillmark
