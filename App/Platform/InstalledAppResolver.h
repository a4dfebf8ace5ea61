#pragma once

#include "App/Platform/AppResolver.h"
#include "App/Platform/DesktopEntryIndex.h"

#include <QObject>

class QFileSystemWatcher;

namespace quillmark {

/**
 * An AppResolver over the installed applications that follows the applications folders: an app
 * installed while Quillmark runs is named the next time one of its windows comes to the front.
 * For front-window sources that learn a window's facts from the compositor rather than from X.
 */
class InstalledAppResolver : public QObject
{
    Q_OBJECT

public:
    explicit InstalledAppResolver(const QStringList &applicationDirs = DesktopEntryIndex::applicationDirs(),
                                  QObject *parent = nullptr);

    /** As AppResolver::resolve, with the index read again first when a folder changed. */
    [[nodiscard]] std::optional<AppIdentity> resolve(const AppResolver::WindowFacts &facts);
    /** The installed application with exactly this desktop-file ID (without ".desktop"); none when
        there is no such entry. */
    [[nodiscard]] std::optional<AppIdentity> installed(const QString &desktopId, std::optional<qint64> pid);

private:
    void reloadIfStale();

    DesktopEntryIndex m_index;
    AppResolver m_resolver;
    QFileSystemWatcher *m_folderWatcher = nullptr;
    bool m_stale = false;
};

} // namespace quillmark
