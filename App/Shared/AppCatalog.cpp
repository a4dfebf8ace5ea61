#include "App/Shared/AppCatalog.h"

#include "App/Platform/RunningApplications.h"
#include "App/Platform/UnlistedAppId.h"
#include "App/Shared/ShownName.h"

#include <QCollator>
#include <QDir>
#include <QImageReader>
#include <QSet>

#include <algorithm>

namespace quillmark {

namespace {

std::optional<QIcon> iconFor(const QString &iconKey)
{
    if (iconKey.isEmpty())
        return std::nullopt;
    if (QDir::isAbsolutePath(iconKey)) {
        // QIcon reads its file only when first drawn, so check now that it is a picture.
        if (!QImageReader(iconKey).canRead())
            return std::nullopt;
        return QIcon(iconKey);
    }
    const QIcon icon = QIcon::fromTheme(iconKey);
    return icon.isNull() ? std::nullopt : std::optional(icon);
}

} // namespace

AppCatalog::AppCatalog(RunningApplications &running, QStringList applicationDirs, QString locale)
    : m_running(running)
    , m_index(std::move(applicationDirs), std::move(locale))
{
}

std::optional<QString> AppCatalog::displayName(const QString &bundleId)
{
    if (const auto cached = m_names.constFind(bundleId); cached != m_names.constEnd())
        return *cached;
    const DesktopEntry *found = m_index.find(bundleId);
    std::optional<QString> name = found ? std::optional(found->name) : UnlistedAppId::displayName(bundleId);
    if (name)
        name = shownName(*name);
    m_names.insert(bundleId, name);
    return name;
}

std::optional<QIcon> AppCatalog::icon(const QString &bundleId)
{
    if (const auto cached = m_icons.constFind(bundleId); cached != m_icons.constEnd())
        return *cached;
    const DesktopEntry *found = m_index.find(bundleId);
    const std::optional<QIcon> icon = found ? iconFor(found->icon) : std::nullopt;
    m_icons.insert(bundleId, icon);
    return icon;
}

QList<InstalledApp> AppCatalog::installedApps()
{
    m_index.reload();

    QSet<QString> seen;
    QList<InstalledApp> apps;
    for (const AppIdentity &app : m_running.applications()) {
        // Without a name the app is skipped but its ID stays free for its desktop entry.
        const QString name = shownName(app.name.value_or(QString()));
        if (!app.bundleId || name.isEmpty() || seen.contains(*app.bundleId))
            continue;
        seen.insert(*app.bundleId);
        apps.append({*app.bundleId, name});
    }
    for (const DesktopEntry &entry : m_index.entries()) {
        if (entry.noDisplay || seen.contains(entry.id))
            continue;
        seen.insert(entry.id);
        apps.append({entry.id, shownName(entry.name)});
    }

    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(apps.begin(), apps.end(), [&collator](const InstalledApp &a, const InstalledApp &b) {
        return collator.compare(a.name, b.name) < 0;
    });
    return apps;
}

} // namespace quillmark
