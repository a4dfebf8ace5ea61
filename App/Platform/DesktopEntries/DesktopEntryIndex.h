#pragma once

#include "App/Platform/DesktopEntries/DesktopEntry.h"

#include <QHash>
#include <QList>
#include <QStringList>

namespace quillmark {

/**
 * Every installed application entry, read from the XDG applications folders.
 *
 * Reads the folders at first use (a lookup, entries() or generation()), not at construction, and
 * again on reload(); lookups after that never touch the disk. Main thread only (or the one thread
 * that uses it): the first use writes. A
 * desktop-file ID found in an earlier folder shadows the same ID in later ones, even when the
 * earlier file hides it (Hidden=true) or cannot be read: that is how a user removes a system entry.
 */
class DesktopEntryIndex
{
public:
    /** The applications folders, most important first: the XDG data home, then each XDG data
        folder, each with "/applications" appended. */
    [[nodiscard]] static QStringList applicationDirs();

    /** The locale that chooses translated names: LC_ALL, else LC_MESSAGES, else LANG. */
    [[nodiscard]] static QString messagesLocale();

    explicit DesktopEntryIndex(QStringList dirs = applicationDirs(), QString locale = messagesLocale());

    /** Reads the folders again (after software was installed or removed). */
    void reload();
    /** Changes on every reading of the folders: entries found before may be gone since. */
    [[nodiscard]] quint64 generation() const;

    [[nodiscard]] const QStringList &dirs() const { return m_dirs; }

    /** All entries, ordered by ID. */
    [[nodiscard]] const QList<DesktopEntry> &entries() const;

    /** The entry with exactly this ID, or nullptr. */
    [[nodiscard]] const DesktopEntry *find(const QString &id) const;

    /** The entries whose MimeType lists mimeType ("x-scheme-handler/https"), ordered by ID. */
    [[nodiscard]] QList<DesktopEntry> entriesForMimeType(const QString &mimeType) const;

    /** The entry whose StartupWMClass equals wmClass, ignoring case, or nullptr. Where several
        match, one shown in menus wins over a NoDisplay one, then the smaller ID. */
    [[nodiscard]] const DesktopEntry *findByStartupWmClass(const QString &wmClass) const;

    /** The entry whose ID equals id ignoring case, or nullptr; ties broken as above. */
    [[nodiscard]] const DesktopEntry *findByIdIgnoringCase(const QString &id) const;

    /** The entry whose ID's last dot-separated part equals name ignoring case ("nautilus" finds
        "org.gnome.Nautilus", "firefox-esr" finds "firefox-esr"), or nullptr; ties broken as above. */
    [[nodiscard]] const DesktopEntry *findByIdBasename(const QString &name) const;

private:
    /** Reads the folders unless they were read already. */
    void readOnce() const;
    void read() const;
    void addLookups() const;

    QStringList m_dirs;
    QStringList m_localeKeys;
    // What the folders hold, read at first use: a program that starts looks nothing up before
    // its first window, and a desktop has hundreds of entries to parse.
    mutable bool m_read = false;
    mutable quint64 m_generation = 0;
    mutable QList<DesktopEntry> m_entries;
    mutable QHash<QString, qsizetype> m_byId;
    // case-folded keys to the index of the preferred entry in m_entries
    mutable QHash<QString, qsizetype> m_byWmClass;
    mutable QHash<QString, qsizetype> m_byFoldedId;
    mutable QHash<QString, qsizetype> m_byBasename;
};

} // namespace quillmark
