#pragma once

#include <functional>

namespace quillmark {

/** Whether Quillmark may show desktop notifications. DBusNotificationPermission is the real one. */
class NotificationPermission
{
public:
    /** The states a notification authorisation can have; a Linux desktop only ever says
        authorized or denied. */
    enum class Status { notDetermined, denied, authorized, provisional, ephemeral };

    virtual ~NotificationPermission() = default;

    /** Reads the status without blocking; done is called later on the caller's (main) thread,
        exactly once. */
    virtual void readStatus(std::function<void(Status)> done) = 0;
};

} // namespace quillmark
