#pragma once

#include "App/Platform/Session/DesktopSession.h"

#include <memory>

namespace quillmark {

class FrontmostAppMonitor;
class InputIdleSource;
class WaylandConnection;

/**
 * The services that tell the front window and the user's idle time, chosen once for the session.
 * The one place that knows which implementation serves which desktop: X11's in an X11 session; in
 * a Wayland session the first that can see, from the compositor's own services to the Wayland
 * protocols any compositor may offer (X is never asked there). When none can see, the first one
 * tried stays, unavailable, and tracking gives its reason. Main thread only; members go in the reverse order of building.
 */
class DesktopServices
{
public:
    /** idleThresholdSeconds: when the user counts as idle; idle sources that only say "idle
        after a timeout" (the Wayland protocols, Mutter's watches) are asked for this one. */
    DesktopServices(const DesktopSession &session, double idleThresholdSeconds);
    ~DesktopServices();
    DesktopServices(const DesktopServices &) = delete;
    DesktopServices &operator=(const DesktopServices &) = delete;

    [[nodiscard]] FrontmostAppMonitor &frontmost() { return *m_frontmost; }
    [[nodiscard]] InputIdleSource &input() { return *m_input; }

private:
    // Our own Wayland connection, shared by the services that speak Wayland protocols; none on X11.
    std::unique_ptr<WaylandConnection> m_wayland;
    std::unique_ptr<FrontmostAppMonitor> m_frontmost;
    std::unique_ptr<InputIdleSource> m_input;
};

} // namespace quillmark
