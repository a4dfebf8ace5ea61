#pragma once

#include "App/Platform/AppIdentity.h"
#include "App/Platform/ProcessFactsCache.h"

#include <QHash>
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
 *
 * What does not change is kept: a process's /proc facts while it runs (ProcessFactsCache), and the
 * entry found for each window class until the index is read again.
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

    /**
     * What a native Wayland window tells: its app ID, and the desktop-file ID the compositor
     * matched to it (a GTK application ID, KWin's desktop file name) when it names one. The app ID
     * stands for the WM_CLASS class, with no instance, whatever a compositor makes up for one (GNOME
     * repeats the app ID, KWin takes the executable's name): so a program without an entry gets one
     * ID on every desktop ("wm-class//org.qt-project.qml").
     */
    [[nodiscard]] static WindowFacts waylandWindow(std::optional<qint64> pid, const QString &appId,
                                                   const QString &desktopId = {});

    /** index must outlive the resolver. procRoot is "/proc" except in tests. */
    explicit AppResolver(const DesktopEntryIndex &index, QString procRoot = QStringLiteral("/proc"));

    /** None only when the facts say nothing at all. */
    [[nodiscard]] std::optional<AppIdentity> resolve(const WindowFacts &facts);

    /** What /proc tells about process pid (kept while it runs); empty facts for a process whose
        entry cannot be read. */
    [[nodiscard]] const ProcessFacts &processFacts(qint64 pid);

private:
    // What the lookup of an entry by window class depends on.
    struct ClassKey {
        QString gtkApplicationId;
        QString wmClassInstance;
        QString wmClassClass;

        bool operator==(const ClassKey &) const = default;
        friend size_t qHash(const ClassKey &key, size_t seed = 0)
        {
            return qHashMulti(seed, key.gtkApplicationId, key.wmClassInstance, key.wmClassClass);
        }
    };

    [[nodiscard]] ProcessFacts readProcessFacts(qint64 pid) const;
    [[nodiscard]] const DesktopEntry *entryForClass(const ClassKey &key);
    [[nodiscard]] const DesktopEntry *findEntryForClass(const ClassKey &key) const;

    const DesktopEntryIndex &m_index;
    QString m_procRoot;
    ProcessFactsCache m_processes;
    // Entries found by window class (nullptr: none), valid for one reading of the index.
    QHash<ClassKey, const DesktopEntry *> m_entriesByClass;
    quint64 m_entriesGeneration = 0;
};

} // namespace quillmark
