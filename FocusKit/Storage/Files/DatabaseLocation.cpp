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
    const std::optional<PrivateFiles::Unfit> unfit = PrivateFiles::ensureFolder(folder);
    if (!unfit)
        return folder;
    using Reason = PrivateFiles::Unfit::Reason;
    switch (unfit->reason) {
    case Reason::cannotCreate:
        throw DatabaseLocationError(QStringLiteral("Quillmark cannot keep its data: %1.").arg(PrivateFiles::describe(folder, *unfit)));
    case Reason::otherOwner:
        throw DatabaseLocationError(
            QStringLiteral("Quillmark does not keep your activity where someone else could read, change or delete it: "
                           "%1. Remove that folder, or the link that leads there, so that Quillmark can make a folder "
                           "of your own; then try again.")
                .arg(PrivateFiles::describe(folder, *unfit)));
    case Reason::openToOthers:
        throw DatabaseLocationError(
            QStringLiteral("Quillmark does not keep your activity where others could read it: %1. Make the folder "
                           "yours alone (chmod 700 %2) or remove it; then try again.")
                .arg(PrivateFiles::describe(folder, *unfit), QDir::toNativeSeparators(folder)));
    }
    Q_UNREACHABLE();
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
