#pragma once

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

#include <functional>

namespace quillmark {

/**
 * The system's time zone id, read again only after an entry of the folder that names it was
 * added, renamed or removed: a zone change puts a new /etc/localtime (or /etc/timezone) in place
 * by a rename, so asking every second costs nothing while nothing there moves. Where the folder
 * cannot be watched, every call reads. Main thread.
 */
class SystemZoneWatch : public QObject
{
    Q_OBJECT

public:
    /** `read` gives the zone id now; it is called at the first `id` and after each change of `folder`. */
    explicit SystemZoneWatch(const QString &folder = QStringLiteral("/etc"), std::function<QByteArray()> read = systemZoneId,
                             QObject *parent = nullptr);

    [[nodiscard]] QByteArray id();

    /** QTimeZone::systemTimeZoneId: Qt reads TZ, then what /etc/localtime or /etc/timezone name. */
    static QByteArray systemZoneId();

private:
    std::function<QByteArray()> m_read;
    QFileSystemWatcher m_folder;
    bool m_watching = false;
    bool m_stale = true;
    QByteArray m_id;
};

} // namespace quillmark
