#include "FocusKit/Storage/Files/XdgBaseDirectories.h"

#include <QDir>

namespace focuskit::XdgBaseDirectories {

namespace {

QString home(const char *variable, const QString &fallbackBelowHome)
{
    const QString value = qEnvironmentVariable(variable);
    if (value.isEmpty() || QDir::isRelativePath(value))
        return QDir::cleanPath(QDir::homePath() + fallbackBelowHome);
    return QDir::cleanPath(value);
}

QStringList list(const char *variable, const QString &fallback)
{
    QString value = qEnvironmentVariable(variable);
    if (value.isEmpty())
        value = fallback;
    QStringList dirs;
    for (const QString &dir : value.split(u':', Qt::SkipEmptyParts)) {
        if (!QDir::isRelativePath(dir))
            dirs.append(QDir::cleanPath(dir));
    }
    dirs.removeDuplicates();
    return dirs;
}

} // namespace

QString dataHome()
{
    return home("XDG_DATA_HOME", QStringLiteral("/.local/share"));
}

QString configHome()
{
    return home("XDG_CONFIG_HOME", QStringLiteral("/.config"));
}

QStringList dataDirs()
{
    return list("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"));
}

QStringList configDirs()
{
    return list("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
}

QStringList autostartDirs()
{
    QStringList dirs;
    for (const QString &base : QStringList{configHome()} + configDirs())
        dirs.append(QDir::cleanPath(base + QStringLiteral("/autostart")));
    dirs.removeDuplicates();
    return dirs;
}

} // namespace focuskit::XdgBaseDirectories
