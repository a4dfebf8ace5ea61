#pragma once

#include "App/Platform/AppIdentity.h"

#include <QList>

namespace quillmark {

/** The applications that have a window on screen. X11RunningApplications is the real one. */
class RunningApplications
{
public:
    virtual ~RunningApplications() = default;

    /** One identity per window on screen that a taskbar would show (an application with two
        windows appears twice, with its processes); asks afresh on every call. Main thread. */
    [[nodiscard]] virtual QList<AppIdentity> applications() = 0;
};

} // namespace quillmark
