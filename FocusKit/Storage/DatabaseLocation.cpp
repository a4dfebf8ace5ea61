#include "FocusKit/Storage/DatabaseLocation.h"

#include "FocusKit/Storage/DatabaseError.h"
#include "FocusKit/Storage/XdgBaseDirectories.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace focuskit {

namespace {
constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// A folder made by an earlier build, or by hand, may be open to others. One the user does not own
// (a shared or managed folder) is left as its owner set it.
void tightenIfOwned(const QString &folder)
{
    struct stat info {};
    if (::stat(QFile::encodeName(folder).constData(), &info) != 0 || info.st_uid != ::geteuid())
        return;
    if ((info.st_mode & 0777) != 0700)
        ::chmod(QFile::encodeName(folder).constData(), 0700);
}
} // namespace

QString DatabaseLocation::supportFolder()
{
    const QString dataHome = XdgBaseDirectories::dataHome();
    const QString folder = QDir::cleanPath(dataHome + QStringLiteral("/Quillmark"));
    if (QFileInfo(folder).isDir()) {
        tightenIfOwned(folder);
        return folder;
    }
    if (!QDir().mkpath(dataHome))
        throw DatabaseLocationError(QStringLiteral("Cannot create the folder %1").arg(dataHome));
    // Activity history is personal: only the user may list or read the folder.
    if (!QDir().mkdir(folder, ownerOnly) && !QFileInfo(folder).isDir())
        throw DatabaseLocationError(QStringLiteral("Cannot create the folder %1").arg(folder));
    return folder;
}

std::optional<QString> DatabaseLocation::path() const
{
    switch (m_kind) {
    case Kind::inMemory:
        return std::nullopt;
    case Kind::production:
        return supportFolder() + QStringLiteral("/quillmark.sqlite");
    case Kind::development:
        return supportFolder() + QStringLiteral("/quillmark-dev.sqlite");
    case Kind::temporary:
        // The name becomes part of one file name; it must not lead out of the temporary folder.
        if (m_name.contains(QLatin1Char('/')) || m_name == QLatin1String(".") || m_name == QLatin1String(".."))
            throw DatabaseLocationError(
                QStringLiteral("\"%1\" cannot name a temporary database: use one file name component").arg(m_name));
        return QDir::tempPath() + QStringLiteral("/quillmark-") + m_name + QStringLiteral(".sqlite");
    }
    Q_UNREACHABLE();
}

} // namespace focuskit
