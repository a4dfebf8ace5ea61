#pragma once

#include "App/Platform/AppIdentity.h"
#include "App/Platform/AppResolver.h"
#include "App/Platform/DesktopEntries/DesktopEntryIndex.h"

#include <memory>

class QFileSystemWatcher;

namespace quillmark {

/**
 * Names the applications of windows from the installed desktop entries, which are read again
 * after an applications folder changed: an app installed while we run is named the next time it
 * comes to the front. The one AppResolver of a front-window monitor. Main thread only.
 */
class InstalledApps
{
public:
    explicit InstalledApps(const QStringList &applicationDirs = DesktopEntryIndex::applicationDirs());
    ~InstalledApps();
    InstalledApps(const InstalledApps &) = delete;
    InstalledApps &operator=(const InstalledApps &) = delete;

    /** What X tells about a window; see AppResolver::resolve. */
    [[nodiscard]] std::optional<AppIdentity> resolve(const AppResolver::WindowFacts &facts);

    /**
     * A Wayland compositor's app id: the desktop-file ID for most native apps, the WM_CLASS class
     * for XWayland windows. Matched as a window's GTK application ID and WM_CLASS class are; an app
     * without an entry gets the unlisted ID of that class ("wm-class//XTerm"), since the instance
     * part is not told. pid, where the compositor tells it, finds sandboxed apps and executables.
     */
    [[nodiscard]] std::optional<AppIdentity> resolveAppId(const QString &appId, std::optional<qint64> pid = std::nullopt);

    /** The installed application with exactly this desktop-file ID (without ".desktop"), as GNOME
        Shell names a window's app; none when there is no such entry. */
    [[nodiscard]] std::optional<AppIdentity> installed(const QString &desktopId, std::optional<qint64> pid);

private:
    void reloadIfStale();

    DesktopEntryIndex m_index;
    AppResolver m_resolver;
    std::unique_ptr<QFileSystemWatcher> m_folderWatcher;
    bool m_indexStale = false;
};

} // namespace quillmark
