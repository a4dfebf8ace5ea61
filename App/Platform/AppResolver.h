#pragma once

#include "App/Platform/AppIdentity.h"
#include "App/Platform/ProcessFacts.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace quillmark {

struct DesktopEntry;
class DesktopEntryIndex;

/**
 * Names the application behind a window from what the X server says about it.
 *
 * Tried in order, the first that finds an installed entry wins:
 *  1. the owning process's sandbox (Flatpak app ID, Snap "<snap>_<app>" desktop ID), read from
 *     /proc/PID, so a Flatpak Firefox is not taken for the distribution's;
 *  2. _GTK_APPLICATION_ID against desktop-file IDs (exact, then ignoring case);
 *  3. WM_CLASS (class, then instance) against StartupWMClass, then against desktop-file IDs and
 *     their last dot-separated part, ignoring case.
 * Without a match the application still gets an ID of its own (UnlistedAppId): from its WM_CLASS,
 * else from the owning process's executable, and is named by its WM_CLASS class (or that name).
 */
class AppResolver
{
public:
    /** What the X server tells about a window; gathered by the caller in one round of requests. */
    struct WindowFacts {
        /** From _NET_WM_PID (when the window is from this machine), else the X-Resource extension. */
        std::optional<qint64> pid;
        QString gtkApplicationId;
        QString wmClassInstance;
        QString wmClassClass;
    };

    /** index must outlive the resolver. procRoot is "/proc" except in tests. */
    explicit AppResolver(const DesktopEntryIndex &index, QString procRoot = QStringLiteral("/proc"));

    /** None only when the facts say nothing at all. */
    [[nodiscard]] std::optional<AppIdentity> resolve(const WindowFacts &facts) const;

    /** What /proc tells about process pid; empty facts for a process whose entry cannot be read. */
    [[nodiscard]] ProcessFacts processFacts(qint64 pid) const;

private:
    [[nodiscard]] const DesktopEntry *entryForClass(const WindowFacts &facts) const;

    const DesktopEntryIndex &m_index;
    QString m_procRoot;
};

} // namespace quillmark
