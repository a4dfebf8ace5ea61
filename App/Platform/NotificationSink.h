#pragma once

#include <QString>

namespace quillmark {

/** Desktop notifications. DBusNotificationSink is the real one. */
class NotificationSink
{
public:
    virtual ~NotificationSink() = default;

    /** Shows a notification at once, with the default sound, as a new one (it never replaces an
        earlier notification). title and body are plain text. Never blocks; a failure is not
        reported back. Main thread. */
    virtual void post(const QString &title, const QString &body) = 0;
};

} // namespace quillmark
