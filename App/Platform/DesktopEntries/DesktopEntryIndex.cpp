#include "App/Platform/DesktopEntries/DesktopEntryIndex.h"

#include "FocusKit/Storage/Files/XdgBaseDirectories.h"

#include <QDir>
#include <QDirIterator>
#include <QSet>

#include <algorithm>

namespace quillmark {

namespace XdgBaseDirectories = focuskit::XdgBaseDirectories;

namespace {

const QLatin1StringView desktopSuffix(".desktop");

bool isPreferred(const DesktopEntry &candidate, const DesktopEntry &current)
{
    if (candidate.noDisplay != current.noDisplay)
        return !candidate.noDisplay;
    return candidate.id < current.id;
}

void insertPreferred(QHash<QString, qsizetype> &lookup, const QString &key, qsizetype index,
                     const QList<DesktopEntry> &entries)
{
    if (key.isEmpty())
        return;
    const auto it = lookup.find(key);
    if (it == lookup.end())
        lookup.insert(key, index);
    else if (isPreferred(entries[index], entries[*it]))
        *it = index;
}

} // namespace

QStringList DesktopEntryIndex::applicationDirs()
{
    QStringList dirs;
    for (const QString &base : QStringList{XdgBaseDirectories::dataHome()} + XdgBaseDirectories::dataDirs())
        dirs.append(QDir::cleanPath(base + QStringLiteral("/applications")));
    dirs.removeDuplicates();
    return dirs;
}

QString DesktopEntryIndex::messagesLocale()
{
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            return value;
    }
    return QStringLiteral("C");
}

DesktopEntryIndex::DesktopEntryIndex(QStringList dirs, QString locale)
    : m_dirs(std::move(dirs)), m_localeKeys(DesktopEntry::localeKeys(locale))
{
}

void DesktopEntryIndex::reload()
{
    read();
}

void DesktopEntryIndex::readOnce() const
{
    if (!m_read)
        read();
}

quint64 DesktopEntryIndex::generation() const
{
    readOnce();
    return m_generation;
}

const QList<DesktopEntry> &DesktopEntryIndex::entries() const
{
    readOnce();
    return m_entries;
}

void DesktopEntryIndex::read() const
{
    m_read = true;
    ++m_generation;
    m_entries.clear();
    QSet<QString> seenIds;
    for (const QString &dir : std::as_const(m_dirs)) {
        // Symbolic links to folders are not followed: a link loop must not hang the reader.
        // The suffix is compared here, ignoring case as a name filter does: Qt turns a name filter
        // into a regular expression, which pages the whole expression engine in.
        QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (!path.endsWith(desktopSuffix, Qt::CaseInsensitive))
                continue;
            QString id = QDir(dir).relativeFilePath(path);
            id.chop(desktopSuffix.size());
            id.replace(u'/', u'-');
            if (seenIds.contains(id))
                continue;
            seenIds.insert(id);

            if (auto entry = DesktopEntry::load(id, path, m_localeKeys))
                m_entries.append(std::move(*entry));
        }
    }
    std::sort(m_entries.begin(), m_entries.end(),
              [](const DesktopEntry &a, const DesktopEntry &b) { return a.id < b.id; });
    addLookups();
}

void DesktopEntryIndex::addLookups() const
{
    m_byId.clear();
    m_byWmClass.clear();
    m_byFoldedId.clear();
    m_byBasename.clear();
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        const DesktopEntry &entry = m_entries[i];
        m_byId.insert(entry.id, i);
        insertPreferred(m_byWmClass, entry.startupWmClass.toCaseFolded(), i, m_entries);
        const QString foldedId = entry.id.toCaseFolded();
        insertPreferred(m_byFoldedId, foldedId, i, m_entries);
        insertPreferred(m_byBasename, foldedId.section(u'.', -1), i, m_entries);
    }
}

const DesktopEntry *DesktopEntryIndex::find(const QString &id) const
{
    readOnce();
    const auto it = m_byId.constFind(id);
    return it == m_byId.constEnd() ? nullptr : &m_entries[*it];
}

QList<DesktopEntry> DesktopEntryIndex::entriesForMimeType(const QString &mimeType) const
{
    readOnce();
    QList<DesktopEntry> found;
    for (const DesktopEntry &entry : m_entries) {
        if (entry.mimeTypes.contains(mimeType))
            found.append(entry);
    }
    return found;
}

namespace {

const DesktopEntry *lookUpFolded(const QHash<QString, qsizetype> &lookup, const QString &key,
                                 const QList<DesktopEntry> &entries)
{
    if (key.isEmpty())
        return nullptr;
    const auto it = lookup.constFind(key.toCaseFolded());
    return it == lookup.constEnd() ? nullptr : &entries[*it];
}

} // namespace

const DesktopEntry *DesktopEntryIndex::findByStartupWmClass(const QString &wmClass) const
{
    readOnce();
    return lookUpFolded(m_byWmClass, wmClass, m_entries);
}

const DesktopEntry *DesktopEntryIndex::findByIdIgnoringCase(const QString &id) const
{
    readOnce();
    return lookUpFolded(m_byFoldedId, id, m_entries);
}

const DesktopEntry *DesktopEntryIndex::findByIdBasename(const QString &name) const
{
    readOnce();
    return lookUpFolded(m_byBasename, name, m_entries);
}

} // namespace quillmark
