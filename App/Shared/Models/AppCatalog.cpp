#include "App/Shared/Models/AppCatalog.h"

#include "App/Platform/RegularFile.h"
#include "App/Platform/RunningApplications.h"
#include "App/Platform/UnlistedAppId.h"
#include "App/Shared/Text/ShownName.h"

#include <QBuffer>
#include <QCollator>
#include <QDir>
#include <QImageReader>
#include <QPixmap>
#include <QSet>

#include <algorithm>

namespace quillmark {

namespace {

// Icons larger than this are no icons an entry would name; SVG ones are drawn at most this wide.
constexpr qint64 maxIconBytes = 2 * 1024 * 1024;
constexpr int maxIconSidePx = 256;

std::optional<QIcon> iconFromFile(const QString &path)
{
    // Read here, bounded and only from a regular file: QIcon would open the path itself when first
    // drawn, on the main thread, where a FIFO named by a hostile entry waits for a writer for ever.
    std::optional<QByteArray> bytes = RegularFile::read(path, maxIconBytes);
    if (!bytes)
        return std::nullopt;
    QBuffer buffer(&*bytes);
    QImageReader reader(&buffer);
    if (const QSize size = reader.size(); size.width() > maxIconSidePx || size.height() > maxIconSidePx)
        reader.setScaledSize(size.scaled(maxIconSidePx, maxIconSidePx, Qt::KeepAspectRatio));
    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return QIcon(QPixmap::fromImage(image));
}

std::optional<QIcon> iconFor(const QString &iconKey)
{
    if (iconKey.isEmpty())
        return std::nullopt;
    if (QDir::isAbsolutePath(iconKey))
        return iconFromFile(iconKey);
    // A theme name is a bare file name; one with a folder in it would reach outside the themes.
    if (iconKey.contains(u'/') || iconKey.startsWith(u'.'))
        return std::nullopt;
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
