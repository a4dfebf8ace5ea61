#include "App/Platform/DesktopEntries/DefaultApplications.h"

#include "App/Platform/DesktopEntries/DesktopEntryIndex.h"
#include "FocusKit/Storage/Files/XdgBaseDirectories.h"

#include <QDir>
#include <QFile>

namespace quillmark::DefaultApplications {

namespace XdgBaseDirectories = focuskit::XdgBaseDirectories;

namespace {

// a mimeapps.list is a few kilobytes; a far larger file is not read whole
constexpr qint64 maxFileBytes = 1024 * 1024;

/** The IDs listed for mimeType under [Default Applications] in one file, in order. */
QStringList defaultsIn(const QString &path, const QString &mimeType)
{
    QFile file(path);
    if (file.size() > maxFileBytes || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    bool inDefaults = false;
    const QList<QByteArray> lines = file.read(maxFileBytes).split('\n');
    for (const QByteArray &raw : lines) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            inDefaults = line == QLatin1String("[Default Applications]");
            continue;
        }
        if (!inDefaults)
            continue;
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0 || line.left(equals).trimmed() != mimeType)
            continue;
        QStringList ids;
        for (QString id : line.mid(equals + 1).split(u';', Qt::SkipEmptyParts)) {
            id = id.trimmed();
            if (id.endsWith(QLatin1String(".desktop")))
                id.chop(8);
            if (!id.isEmpty())
                ids.append(id);
        }
        return ids;
    }
    return {};
}

} // namespace

QStringList mimeAppsFiles()
{
    QStringList desktops;
    for (const QString &name : qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts))
        desktops.append(name.toLower());

    const QStringList configDirs = QStringList{XdgBaseDirectories::configHome()} + XdgBaseDirectories::configDirs();
    QStringList dataDirs = QStringList{XdgBaseDirectories::dataHome()} + XdgBaseDirectories::dataDirs();
    for (QString &dir : dataDirs)
        dir = QDir::cleanPath(dir + QStringLiteral("/applications"));

    QStringList files;
    for (const QString &dir : configDirs + dataDirs) {
        for (const QString &desktop : std::as_const(desktops))
            files.append(dir + u'/' + desktop + QStringLiteral("-mimeapps.list"));
        files.append(dir + QStringLiteral("/mimeapps.list"));
    }
    files.removeDuplicates();
    return files;
}

std::optional<QString> defaultFor(const QString &mimeType, const DesktopEntryIndex &index, const QStringList &files)
{
    for (const QString &file : files) {
        for (const QString &id : defaultsIn(file, mimeType)) {
            if (index.find(id))
                return id;
        }
    }
    return std::nullopt;
}

} // namespace quillmark::DefaultApplications
