#include "App/Platform/InstalledAppResolver.h"

#include <QDir>
#include <QFileSystemWatcher>

namespace quillmark {

InstalledAppResolver::InstalledAppResolver(const QStringList &applicationDirs, QObject *parent)
    : QObject(parent)
    , m_index(applicationDirs)
    , m_resolver(m_index)
    , m_folderWatcher(new QFileSystemWatcher(this))
{
    for (const QString &dir : applicationDirs) {
        if (QDir(dir).exists())
            m_folderWatcher->addPath(dir);
    }
    connect(m_folderWatcher, &QFileSystemWatcher::directoryChanged, this, [this] { m_stale = true; });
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
    if (!m_stale)
        return;
    m_stale = false;
    m_index.reload();
}

} // namespace quillmark
