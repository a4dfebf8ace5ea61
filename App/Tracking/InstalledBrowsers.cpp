#include "App/Tracking/InstalledBrowsers.h"

#include "App/Platform/DesktopEntries/DefaultApplications.h"
#include "App/Platform/DesktopEntries/DesktopEntryIndex.h"
#include "App/Platform/DesktopEntries/DesktopExec.h"
#include "App/Platform/RunningApplications.h"
#include "App/Shared/Text/ShownName.h"
#include "App/Tracking/KnownBrowsers.h"

#include <QCollator>

#include <algorithm>

namespace quillmark::InstalledBrowsers {

namespace {

const QString httpsHandler = QStringLiteral("x-scheme-handler/https");

} // namespace

QList<Entry> list(const DesktopEntryIndex &index, const QSet<QString> &runningIds,
                  const std::optional<QString> &defaultId)
{
    QList<Entry> entries;
    for (const DesktopEntry &desktop : index.entriesForMimeType(httpsHandler)) {
        if (!KnownBrowsers::isBrowser(desktop.id))
            continue;
        entries.append(Entry{
            desktop.id,
            shownName(desktop.name),
            QUrl::fromLocalFile(desktop.filePath),
            KnownBrowsers::scriptable().contains(desktop.id),
            runningIds.contains(desktop.id),
            defaultId == desktop.id,
        });
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(entries.begin(), entries.end(), [&collator](const Entry &a, const Entry &b) {
        if (a.isDefault != b.isDefault)
            return a.isDefault;
        if (a.isRunning != b.isRunning)
            return a.isRunning;
        return collator.compare(a.name, b.name) < 0;
    });
    return entries;
}

QList<Entry> list(RunningApplications &running)
{
    const DesktopEntryIndex index;
    QSet<QString> runningIds;
    for (const AppIdentity &app : running.applications()) {
        if (app.bundleId)
            runningIds.insert(*app.bundleId);
    }
    return list(index, runningIds, DefaultApplications::defaultFor(httpsHandler, index));
}

bool launch(const Entry &entry)
{
    const QString path = entry.appURL.toLocalFile();
    if (path.isEmpty())
        return false;
    const std::optional<DesktopEntry> desktop =
        DesktopEntry::load(entry.bundleID, path, DesktopEntry::localeKeys(DesktopEntryIndex::messagesLocale()));
    if (!desktop)
        return false;
    return DesktopExec::launch(desktop->exec, desktop->name, path);
}

} // namespace quillmark::InstalledBrowsers
