#include "App/Platform/DesktopEntries/LaunchAtLogin.h"

#include "App/Platform/DesktopEntries/DesktopEntriesLog.h"
#include "App/Platform/DesktopEntries/DesktopEntry.h"
#include "App/Platform/DesktopEntries/DesktopEntryIndex.h"
#include "App/Platform/RegularFile.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

namespace quillmark {

namespace {

/** text as a desktop-file string value; the caller keeps line breaks out. */
QString stringValue(QString text)
{
    return text.replace(u'\\', QStringLiteral("\\\\"));
}

/** The Exec value that runs program with no arguments: quoted as an Exec argument, then escaped
    as a desktop-file string. */
QString execValue(const QString &program)
{
    QString quoted;
    for (const QChar c : program) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted.append(u'\\');
        quoted.append(c);
    }
    quoted = u'"' + quoted.replace(u'%', QStringLiteral("%%")) + u'"';
    return stringValue(quoted);
}

void logError(const QString &reason)
{
    qCWarning(lcDesktopEntries).noquote() << QStringLiteral("LaunchAtLogin error: ") + reason;
}

} // namespace

LaunchAtLogin::LaunchAtLogin(QString program, QStringList dirs)
    : m_program(std::move(program))
    , m_dirs(std::move(dirs))
{
}

bool LaunchAtLogin::isEnabled() const
{
    for (const QString &dir : m_dirs) {
        const QString path = dir + u'/' + QLatin1String(entryName);
        if (!QFileInfo::exists(path))
            continue;
        // the first folder that has the entry decides, even when it hides it
        return DesktopEntry::load(QStringLiteral("quillmark"), path,
                                  DesktopEntry::localeKeys(DesktopEntryIndex::messagesLocale()))
            .has_value();
    }
    return false;
}

void LaunchAtLogin::setLaunchAtLogin(bool on)
{
    if (m_dirs.isEmpty()) {
        logError(QStringLiteral("no autostart folder"));
        return;
    }
    if (on) {
        if (m_program.isEmpty() || m_program.contains(u'\n') || m_program.contains(u'\r')) {
            logError(QStringLiteral("the program path cannot be written to an autostart entry"));
            return;
        }
        // TryExec: once the program is removed, the session skips the entry instead of failing at login
        write("[Desktop Entry]\nType=Application\nName=Quillmark\nExec=" + execValue(m_program).toUtf8()
              + "\nTryExec=" + stringValue(m_program).toUtf8() + "\nX-GNOME-Autostart-enabled=true\n");
        return;
    }
    if (systemEntryExists()) {
        write("[Desktop Entry]\nType=Application\nName=Quillmark\nHidden=true\n");
        return;
    }
    QFile file(userEntryPath());
    if (file.exists() && !file.remove())
        logError(file.errorString());
}

QString LaunchAtLogin::userEntryPath() const
{
    return m_dirs.constFirst() + u'/' + QLatin1String(entryName);
}

bool LaunchAtLogin::systemEntryExists() const
{
    for (qsizetype i = 1; i < m_dirs.size(); ++i) {
        if (QFileInfo::exists(m_dirs[i] + u'/' + QLatin1String(entryName)))
            return true;
    }
    return false;
}

void LaunchAtLogin::write(const QByteArray &text)
{
    if (const std::optional<QString> error = RegularFile::replace(userEntryPath(), text))
        logError(userEntryPath() + QStringLiteral(": ") + *error);
}

} // namespace quillmark
