#include "App/Platform/AppResolver.h"

#include "App/Platform/DesktopEntries/DesktopEntryIndex.h"
#include "App/Platform/ProcessExecutable.h"
#include "App/Platform/SandboxScope.h"
#include "App/Platform/UnlistedAppId.h"

#include <QFile>
#include <QFileInfo>

namespace quillmark {

namespace {

// Small /proc files; a bound keeps a strange one from being read whole.
constexpr qint64 maxProcFileBytes = 64 * 1024;

QByteArray readSmallFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(maxProcFileBytes);
}

// The "name" key of the "[Application]" group of Flatpak's .flatpak-info keyfile.
QString flatpakInfoName(const QByteArray &text)
{
    bool inApplication = false;
    for (QByteArray line : text.split('\n')) {
        line = line.trimmed();
        if (line.startsWith('[')) {
            inApplication = line == "[Application]";
            continue;
        }
        if (inApplication && line.startsWith("name=")) {
            return QString::fromUtf8(line.mid(5)).trimmed();
        }
    }
    return {};
}

QStringList sandboxIdsOf(const QString &procDir)
{
    QStringList ids;
    const QByteArray cgroup = readSmallFile(procDir + QStringLiteral("/cgroup"));
    for (const QByteArray &line : cgroup.split('\n')) {
        // "0::/user.slice/.../app-flatpak-org.gnome.Maps-1234.scope"
        const qsizetype slash = line.lastIndexOf('/');
        if (slash < 0)
            continue;
        // systemd puts every sandboxed app in a scope named after it
        if (std::optional<QString> id = SandboxScope::appId(QString::fromUtf8(line.mid(slash + 1))))
            ids << *id;
    }
    if (ids.isEmpty()) {
        // Older Flatpak runs apps outside a scope of their own; its info file says who they are.
        const QString name = flatpakInfoName(readSmallFile(procDir + QStringLiteral("/root/.flatpak-info")));
        if (!name.isEmpty())
            ids << name;
    }
    ids.removeDuplicates();
    return ids;
}

// The executable's file name; "comm" (cut to 15 bytes) when the link cannot be read, as for
// another user's process.
QString executableOf(const QString &procDir)
{
    const QString name = QFileInfo(processExecutable(procDir)).fileName();
    if (!name.isEmpty())
        return name;
    return QString::fromUtf8(readSmallFile(procDir + QStringLiteral("/comm"))).trimmed();
}

AppIdentity identityOf(const DesktopEntry &entry, std::optional<qint64> pid)
{
    return AppIdentity{entry.id, entry.name, pid};
}

AppIdentity unlistedIdentity(const QString &id, std::optional<qint64> pid)
{
    return AppIdentity{id, UnlistedAppId::displayName(id), pid};
}

} // namespace

AppResolver::WindowFacts AppResolver::waylandWindow(std::optional<qint64> pid, const QString &appId,
                                                   const QString &desktopId)
{
    return WindowFacts{pid, desktopId.isEmpty() ? appId : desktopId, QString(), appId};
}

AppResolver::AppResolver(const DesktopEntryIndex &index, QString procRoot)
    : m_index(index), m_procRoot(std::move(procRoot))
{
}

const ProcessFacts &AppResolver::processFacts(qint64 pid)
{
    return m_processes.facts(pid, [this, pid] { return readProcessFacts(pid); });
}

ProcessFacts AppResolver::readProcessFacts(qint64 pid) const
{
    if (pid <= 0)
        return {};
    const QString procDir = m_procRoot + u'/' + QString::number(pid);
    return ProcessFacts{sandboxIdsOf(procDir), executableOf(procDir)};
}

std::optional<AppIdentity> AppResolver::resolve(const WindowFacts &facts)
{
    const ProcessFacts *process = facts.pid ? &processFacts(*facts.pid) : nullptr;
    if (process) {
        for (const QString &id : process->sandboxIds) {
            if (const DesktopEntry *entry = m_index.find(id))
                return identityOf(*entry, facts.pid);
        }
    }
    if (const DesktopEntry *entry = entryForClass({facts.gtkApplicationId, facts.wmClassInstance, facts.wmClassClass}))
        return identityOf(*entry, facts.pid);

    if (const std::optional<QString> id = UnlistedAppId::fromWmClass(facts.wmClassInstance, facts.wmClassClass))
        return unlistedIdentity(*id, facts.pid);
    if (process) {
        if (const std::optional<QString> id = UnlistedAppId::fromExecutable(process->executable))
            return unlistedIdentity(*id, facts.pid);
    }
    if (!facts.pid)
        return std::nullopt;
    return AppIdentity{std::nullopt, std::nullopt, facts.pid};
}

const DesktopEntry *AppResolver::entryForClass(const ClassKey &key)
{
    if (m_entriesGeneration != m_index.generation()) {
        m_entriesByClass.clear();
        m_entriesGeneration = m_index.generation();
    }
    if (const auto found = m_entriesByClass.constFind(key); found != m_entriesByClass.constEnd())
        return *found;
    const DesktopEntry *entry = findEntryForClass(key);
    m_entriesByClass.insert(key, entry);
    return entry;
}

const DesktopEntry *AppResolver::findEntryForClass(const ClassKey &key) const
{
    if (!key.gtkApplicationId.isEmpty()) {
        if (const DesktopEntry *entry = m_index.find(key.gtkApplicationId))
            return entry;
        if (const DesktopEntry *entry = m_index.findByIdIgnoringCase(key.gtkApplicationId))
            return entry;
    }

    const QString classes[] = {key.wmClassClass, key.wmClassInstance};
    for (const QString &wmClass : classes) {
        if (const DesktopEntry *entry = m_index.findByStartupWmClass(wmClass))
            return entry;
    }
    for (const QString &wmClass : classes) {
        if (const DesktopEntry *entry = m_index.findByIdIgnoringCase(wmClass))
            return entry;
    }
    for (const QString &wmClass : classes) {
        if (const DesktopEntry *entry = m_index.findByIdBasename(wmClass))
            return entry;
    }
    return nullptr;
}

} // namespace quillmark
