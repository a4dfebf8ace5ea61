#pragma once

#include "App/Platform/InputIdleSource.h"
#include "App/Platform/X11/XcbConnection.h"

namespace quillmark {

/** Idle time from the X server's MIT-SCREEN-SAVER extension, over a connection of its own.
    Unavailable on XWayland, which hears only input meant for XWayland windows. */
class XScreenSaverInputIdleSource : public InputIdleSource
{
public:
    /** displayName empty: $DISPLAY. */
    explicit XScreenSaverInputIdleSource(const QByteArray &displayName = {},
                                         XWaylandCheck check = XWaylandCheck::ask);

    [[nodiscard]] bool isAvailable() const override;
    [[nodiscard]] double idleSeconds() override;

private:
    XcbConnection m_connection;
    bool m_hasExtension = false;
};

} // namespace quillmark
