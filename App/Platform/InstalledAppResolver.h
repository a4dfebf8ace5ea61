#pragma once

#include "App/Platform/AppResolver.h"
#include "App/Platform/DesktopEntryIndex.h"

#include <QFileSystemWatcher>

namespace quillmark {

/**
 * Names the application behind a front window (AppResolver) from the installed entries, read again
 * once an applications folder changed: an app installed while Quillmark runs is named the next
 * time it comes to the front. Main thread only.
 */
class InstalledAppResolver
{
public:
    explicit InstalledAppResolver(const QStringList &applicationDirs = DesktopEntryIndex::applicationDirs());
    InstalledAppResolver(const InstalledAppResolver &) = delete;
    InstalledAppResolver &operator=(const InstalledAppResolver &) = delete;

    /** None only when the facts say nothing at all. */
    [[nodiscard]] std::optional<AppIdentity> resolve(const AppResolver::WindowFacts &facts);
    /** The installed application with exactly this desktop-file ID (without ".desktop"); none when
        there is no such entry. */
    [[nodiscard]] std::optional<AppIdentity> installed(const QString &desktopId, std::optional<qint64> pid);

private:
    void reloadIfStale();

    DesktopEntryIndex m_index;
    AppResolver m_resolver;
    QFileSystemWatcher m_folderWatcher;
    bool m_indexStale = false;
};

} // namespace quillmark
