#pragma once

#include "App/Platform/DesktopEntries/DesktopEntryIndex.h"
#include "App/Platform/FrontmostAppMonitor.h"
#include "App/Platform/DesktopEntries/InstalledApps.h"
#include "App/Platform/Wayland/Wlroots/SwayIpc.h"

#include <memory>
#include <vector>

struct zwlr_foreign_toplevel_manager_v1;

namespace quillmark {

class SwayFocusQuery;
class WaylandConnection;

/**
 * The front application in a wlroots compositor's session (Sway, labwc, Wayfire, Hyprland) from
 * wlr-foreign-toplevel-management: the toplevel whose state holds "activated", named by its app
 * id. Native and XWayland windows alike. The protocol tells no process: under Sway (swaySocket,
 * from SWAYSOCK) its IPC is asked for the focused window's process and, for an XWayland window,
 * its WM_CLASS, so the app is named as on X11; elsewhere pid stays none. Sway is asked without
 * blocking, except for the window in front when the monitor is made (250 ms at most): a change is
 * reported once Sway has answered (within milliseconds; on a loaded machine up to 10 s, the app
 * before staying in front meanwhile).
 *
 * Unavailable where the compositor offers no such global. Quillmark's own windows (app id
 * "Quillmark" through XWayland, "quillmark" natively, or our process under Sway) are not activity.
 */
class WlrForeignToplevelFrontmostAppMonitor : public FrontmostAppMonitor
{
    Q_OBJECT

public:
    /** connection must outlive the monitor. Waits (bounded) for the compositor's list of windows,
        and for Sway's answer about the window in front. */
    explicit WlrForeignToplevelFrontmostAppMonitor(WaylandConnection &connection,
                                                   const QStringList &applicationDirs = DesktopEntryIndex::applicationDirs(),
                                                   QString swaySocket = qEnvironmentVariable("SWAYSOCK"),
                                                   QObject *parent = nullptr);
    ~WlrForeignToplevelFrontmostAppMonitor() override;

    [[nodiscard]] bool isAvailable() const override;
    /** The compositor is none Quillmark knows how to ask: an X11 session is the way to be tracked. */
    [[nodiscard]] QString unavailableReason() const override;
    /** A change of the window in front waits for Sway's answer. */
    [[nodiscard]] bool awaitsSway() const;

private:
    struct Toplevel;

    enum class SwayAnswer { whenReady, now };
    void settle(SwayAnswer wait = SwayAnswer::whenReady);
    // Names the activated window, with what Sway told of the focused one.
    void name(const QString &appId, std::optional<SwayIpc::FocusedWindow> sway);
    void forget(Toplevel *toplevel);
    void dropManager();
    // The compositor stopped telling, or the connection went.
    void loseManager();

    WaylandConnection &m_connection;
    InstalledApps m_apps;
    std::unique_ptr<SwayFocusQuery> m_sway;
    zwlr_foreign_toplevel_manager_v1 *m_manager = nullptr;
    std::vector<std::unique_ptr<Toplevel>> m_toplevels;
    // A toplevel's committed state changed since the last settle.
    bool m_changed = false;
};

} // namespace quillmark
