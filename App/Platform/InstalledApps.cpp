#include "App/Platform/InstalledApps.h"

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
    if (m_indexStale) {
        m_indexStale = false;
        m_index.reload();
    }
    return m_resolver.resolve(facts);
}

std::optional<AppIdentity> InstalledApps::resolveAppId(const QString &appId, std::optional<qint64> pid)
{
    return resolve(AppResolver::WindowFacts{pid, appId, QString(), appId});
}

} // namespace quillmark
