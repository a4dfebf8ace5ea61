#pragma once

#include "App/Tracking/RecordingHoldup.h"

namespace focuskit {
class DatabaseError;
}

namespace quillmark {

class FocusModel;
class NotificationSink;

/**
 * What the user is told of the data file itself: that it left its path, that a log of another file
 * was set aside, that the disk filled or another program holds the file and when what waited is
 * written, that the file is damaged. The model shows the lasting states; each notification goes
 * out once a process (a holdup's once per change), so a state that lasts is not repeated at every
 * tick. Main thread.
 */
class DataFileNotices
{
public:
    /** Both must outlive it. */
    DataFileNotices(FocusModel &model, NotificationSink &notifications);

    /** Notices when the data file's path no longer names the open file, and a log the database set
        aside. */
    void checkDataFile();
    /** The model follows the recording's holdup; the user is told when the disk fills or another
        program holds the file, and when what waited is in the file again. */
    void followHoldup(RecordingHoldup holdup);
    /** Tells the user, once per process, that the database file is damaged. */
    void reportDamageOnce(const focuskit::DatabaseError &error);

private:
    FocusModel &m_model;
    NotificationSink &m_notifications;
    bool m_damageReported = false;
    bool m_fileGoneReported = false;
    bool m_setAsideReported = false;
    RecordingHoldup m_holdupReported = RecordingHoldup::none;
};

} // namespace quillmark
