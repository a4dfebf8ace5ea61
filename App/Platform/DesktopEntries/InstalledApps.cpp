#include "App/Platform/DesktopEntries/InstalledApps.h"

#include <QDir>
#include <QFileSystemWatcher>

namespace quillmark {

InstalledApps::InstalledApps(const QStringList &applicationDirs)
    : m_index(applicationDirs)
    , m_resolver(m_index)
    , m_folderWatcher(std::make_unique<QFileSystemWatcher>())
{
    for (const QString &dir : applicationDirs) {
        if (QDir(dir).exists())
            m_folderWatcher->addPath(dir);
    }
    QObject::connect(m_folderWatcher.get(), &QFileSystemWatcher::directoryChanged, m_folderWatcher.get(),
                     [this] { m_indexStale = true; });
}

InstalledApps::~InstalledApps() = default;

std::optional<AppIdentity> InstalledApps::resolve(const AppResolver::WindowFacts &facts)
{
    reloadIfStale();
    return m_resolver.resolve(facts);
}

std::optional<AppIdentity> InstalledApps::resolveAppId(const QString &appId, std::optional<qint64> pid)
{
    return resolve(AppResolver::waylandWindow(pid, appId));
}

std::optional<AppIdentity> InstalledApps::installed(const QString &desktopId, std::optional<qint64> pid)
{
    reloadIfStale();
    const DesktopEntry *entry = desktopId.isEmpty() ? nullptr : m_index.find(desktopId);
    if (!entry)
        return std::nullopt;
    return AppIdentity{entry->id, entry->name, pid};
}

void InstalledApps::reloadIfStale()
{
    if (!m_indexStale)
        return;
    m_indexStale = false;
    m_index.reload();
}

} // namespace quillmark
