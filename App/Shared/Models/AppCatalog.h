#pragma once

#include "App/Platform/DesktopEntries/DesktopEntryIndex.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QString>

#include <optional>

namespace quillmark {

class RunningApplications;

/** An application the user can pick as work: its desktop-file ID and display name (shownName). */
struct InstalledApp {
    QString bundleId;
    QString name;

    bool operator==(const InstalledApp &) const = default;
};

/**
 * Names, icons and the list of applications, by desktop-file ID ("bundle identifier") or, for
 * applications without a desktop entry, by UnlistedAppId. Work
 * targets, sessions and activity store only IDs; whatever shows an app asks here.
 *
 * Names and icons are looked up once per ID for the catalog's life, misses included, because lists
 * of targets and activity redraw often. The installed-apps list reads the folders again on every
 * call. Main thread; one catalog per process, made at the composition root.
 */
class AppCatalog
{
public:
    AppCatalog(RunningApplications &running, QStringList applicationDirs = DesktopEntryIndex::applicationDirs(),
               QString locale = DesktopEntryIndex::messagesLocale());

    /** The entry's Name in the user's language as a row shows it (shownName); for an application
        without an entry, the name its UnlistedAppId carries; none when no installed entry has the ID. */
    [[nodiscard]] std::optional<QString> displayName(const QString &bundleId);

    /** The entry's Icon: a file when it is an absolute path (read at once, and only when it is a
        regular file of at most 2 MiB that holds a picture), else that name in the icon theme. None
        when no installed entry has the ID, or its icon cannot be found or read. Needs a
        QGuiApplication. */
    [[nodiscard]] std::optional<QIcon> icon(const QString &bundleId);

    /** The applications with a window on screen, then every installed entry shown in menus (not
        NoDisplay); each ID once, the first found winning. Sorted by name, case-insensitively for the
        user's locale; equal names keep the order they were found in. */
    [[nodiscard]] QList<InstalledApp> installedApps();

private:
    RunningApplications &m_running;
    DesktopEntryIndex m_index;
    QHash<QString, std::optional<QString>> m_names;
    QHash<QString, std::optional<QIcon>> m_icons;
};

} // namespace quillmark
