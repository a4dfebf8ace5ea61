#include "App/Shell/Time/SystemZoneWatch.h"

#include <QTimeZone>

namespace quillmark {

SystemZoneWatch::SystemZoneWatch(const QString &folder, std::function<QByteArray()> read, QObject *parent)
    : QObject(parent)
    , m_read(std::move(read))
{
    m_watching = m_folder.addPath(folder);
    connect(&m_folder, &QFileSystemWatcher::directoryChanged, this, [this] { m_stale = true; });
}

QByteArray SystemZoneWatch::id()
{
    if (m_stale || !m_watching) {
        // Cleared before the read: a change during it marks the id stale again.
        m_stale = false;
        m_id = m_read();
    }
    return m_id;
}

QByteArray SystemZoneWatch::systemZoneId()
{
    return QTimeZone::systemTimeZoneId();
}

} // namespace quillmark
