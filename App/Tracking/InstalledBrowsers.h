#pragma once

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>

#include <optional>

namespace quillmark {

class DesktopEntryIndex;
class RunningApplications;

/** The known browsers installed on this machine, as the permission rows show them. */
namespace InstalledBrowsers {

struct Entry {
    Q_GADGET
    Q_PROPERTY(QString bundleID MEMBER bundleID FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QUrl appURL MEMBER appURL FINAL)
    Q_PROPERTY(bool isScriptable MEMBER isScriptable FINAL)
    Q_PROPERTY(bool isRunning MEMBER isRunning FINAL)
    Q_PROPERTY(bool isDefault MEMBER isDefault FINAL)

public:
    /** The desktop-file ID. */
    QString bundleID;
    /** The desktop entry's Name in the user's language, as a row shows it (shownName). */
    QString name;
    /** File URL of the desktop entry; launching reads its Exec line. */
    QUrl appURL;
    /** Its active tab can be read. */
    bool isScriptable = false;
    /** It has a window on screen. */
    bool isRunning = false;
    /** The user's default handler of https links. */
    bool isDefault = false;

    bool operator==(const Entry &) const = default;
};

/**
 * The installed entries that handle https links (MimeType lists x-scheme-handler/https) and whose
 * ID is a known browser's, one per ID (an ID in an earlier applications folder shadows a later
 * one), sorted: the default first, then the running ones, then by name compared in the user's
 * language ignoring case. Entries equal on all three keep the order of their IDs. An application
 * that is no known browser is never listed, not even when it is the default.
 */
QList<Entry> list(const DesktopEntryIndex &index, const QSet<QString> &runningIds,
                  const std::optional<QString> &defaultId);

/** The same, read afresh: the XDG applications folders, the default from the mimeapps lists,
    and the running ones from the windows on screen. Main thread. */
QList<Entry> list(RunningApplications &running);

/** Starts the browser as its desktop entry says, without a shell; false when the entry cannot
    be read or its program could not be started. */
bool launch(const Entry &entry);

} // namespace InstalledBrowsers
} // namespace quillmark
