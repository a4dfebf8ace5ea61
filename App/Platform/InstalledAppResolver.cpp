#include "App/Platform/InstalledAppResolver.h"

#include <QDir>

namespace quillmark {

InstalledAppResolver::InstalledAppResolver(const QStringList &applicationDirs)
    : m_index(applicationDirs)
    , m_resolver(m_index)
{
    for (const QString &dir : applicationDirs) {
        if (QDir(dir).exists())
            m_folderWatcher.addPath(dir);
    }
    // Read again only when an app is next named: installing one touches a folder many times.
    QObject::connect(&m_folderWatcher, &QFileSystemWatcher::directoryChanged, &m_folderWatcher,
                     [this] { m_indexStale = true; });
}

std::optional<AppIdentity> InstalledAppResolver::resolve(const AppResolver::WindowFacts &facts)
{
    reloadIfStale();
    return m_resolver.resolve(facts);
}

std::optional<AppIdentity> InstalledAppResolver::installed(const QString &desktopId, std::optional<qint64> pid)
{
    reloadIfStale();
    const DesktopEntry *entry = desktopId.isEmpty() ? nullptr : m_index.find(desktopId);
    if (!entry)
        return std::nullopt;
    return AppIdentity{entry->id, entry->name, pid};
}

void InstalledAppResolver::reloadIfStale()
{
    if (!m_indexStale)
        return;
    m_indexStale = false;
    m_index.reload();
}

} // namespace quillmark
