#include "FocusKit/Storage/Files/DatabaseLocation.h"

#include "FocusKit/Storage/Sqlite/DatabaseError.h"
#include "FocusKit/Storage/Files/PrivateFiles.h"
#include "FocusKit/Storage/Files/XdgBaseDirectories.h"

#include <QDir>

namespace focuskit {

QString DatabaseLocation::supportFolder()
{
    const QString folder = QDir::cleanPath(XdgBaseDirectories::dataHome() + QStringLiteral("/Quillmark"));
    // Activity history is personal: only the user may list or read the folder.
    if (!PrivateFiles::ensureFolder(folder))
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
