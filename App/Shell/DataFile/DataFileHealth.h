#pragma once

#include "App/Tracking/RecordingHoldup.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace focuskit {
class DatabaseError;
}

namespace quillmark {

class NotificationSink;

/**
 * The data file's health, and what the user is told of it: that the file left its path, that a
 * log of another file was set aside, that the disk filled or another program holds the file and
 * when what waited is written, that the file is damaged. warning() is the lasting state in a
 * sentence for the island; each notification goes out once a process (a holdup's once per change),
 * so a state that lasts is not repeated at every tick. Main thread.
 */
class DataFileHealth : public QObject
{
    Q_OBJECT

public:
    /** How the open data file is looked at (AppDatabase::checkFileInPlace and setAsideLog). */
    struct File {
        /** False once the path no longer names the open file. */
        std::function<bool()> inPlace;
        /** Where a log of changes that belongs to another file was kept apart, if one was. */
        std::function<std::optional<QString>()> setAsideLog;
    };

    /** The sink must outlive it. */
    DataFileHealth(File file, NotificationSink &notifications, QObject *parent = nullptr);

    /** Looks whether the data file's path still names the open file, and for a log set aside. */
    void checkDataFile();
    /** Follows the recording's holdup; the user is told when the disk fills or another program
        holds the file, and when what waited is in the file again. */
    void followHoldup(RecordingHoldup holdup);
    /** Tells the user, once per process, that the database file is damaged. */
    void reportDamageOnce(const focuskit::DatabaseError &error);

    /** The data file was moved, deleted or replaced while it was open (as of the last check). */
    [[nodiscard]] bool isFileGone() const { return m_fileGone; }
    [[nodiscard]] RecordingHoldup holdup() const { return m_holdup; }
    /** What the user must know while the data file is gone, the disk is full or another program
        holds the file; empty otherwise. A file that is gone says more: its changes are lost at
        quit, a holdup's only wait. */
    [[nodiscard]] QString warning() const;

Q_SIGNALS:
    void warningChanged();

private:
    /** Sets the state through `change`, and says when the warning changed with it. */
    void changeState(const std::function<void()> &change);

    File m_file;
    NotificationSink &m_notifications;
    bool m_fileGone = false;
    RecordingHoldup m_holdup = RecordingHoldup::none;
    bool m_damageReported = false;
    bool m_fileGoneReported = false;
    bool m_setAsideReported = false;
};

} // namespace quillmark
