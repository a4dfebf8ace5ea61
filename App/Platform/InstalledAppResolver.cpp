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
    if (m_indexStale) {
        m_indexStale = false;
        m_index.reload();
    }
    return m_resolver.resolve(facts);
}

} // namespace quillmark
