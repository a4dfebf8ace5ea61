#include "App/Tracking/DesktopServices.h"

#include "App/Platform/FrontmostAppMonitor.h"
#include "App/Platform/InputIdleSource.h"
#include "App/Platform/KWinScriptFrontmostAppMonitor.h"
#include "App/Platform/WaylandConnection.h"
#include "App/Platform/WaylandIdleInputIdleSource.h"
#include "App/Platform/WlrForeignToplevelFrontmostAppMonitor.h"
#include "App/Platform/X11FrontmostAppMonitor.h"
#include "App/Platform/XScreenSaverInputIdleSource.h"

#include <QLoggingCategory>

#include <functional>
#include <vector>

Q_LOGGING_CATEGORY(lcDesktopServices, "quillmark.tracking.desktop")

namespace quillmark {

namespace {

template<typename Service>
using Candidates = std::vector<std::function<std::unique_ptr<Service>()>>;

// The first candidate that can see; the last one when none can.
template<typename Service>
std::unique_ptr<Service> firstAvailable(const Candidates<Service> &candidates)
{
    std::unique_ptr<Service> service;
    for (const auto &make : candidates) {
        service = make();
        if (service->isAvailable())
            break;
    }
    return service;
}

} // namespace

DesktopServices::DesktopServices(const DesktopSession &session, double idleThresholdSeconds)
{
    Candidates<FrontmostAppMonitor> fronts;
    Candidates<InputIdleSource> idles;
    if (session.isWayland()) {
        // The compositor's own services first: they see more than the protocols below.
        switch (session.desktop()) {
        case DesktopSession::Desktop::kde:
            // KWin lets no client watch the others' windows; a script of ours inside it tells.
            fronts.push_back([] { return std::make_unique<KWinScriptFrontmostAppMonitor>(); });
            break;
        case DesktopSession::Desktop::gnome:
        case DesktopSession::Desktop::other:
            break;
        }
        // Wayland protocols: wlroots compositors tell the front window; idle time comes from
        // ext-idle-notify-v1 (or KDE's older protocol) wherever a compositor offers it.
        m_wayland = std::make_unique<WaylandConnection>();
        fronts.push_back([this] { return std::make_unique<WlrForeignToplevelFrontmostAppMonitor>(*m_wayland); });
        idles.push_back([this, idleThresholdSeconds] {
            return std::make_unique<WaylandIdleInputIdleSource>(*m_wayland, idleThresholdSeconds);
        });
    }
    // On X11 these see everything; in a Wayland session they see only XWayland windows, so there
    // they answer unavailable, and tracking says why instead of recording wrong data.
    fronts.push_back([] { return std::make_unique<X11FrontmostAppMonitor>(); });
    idles.push_back([] { return std::make_unique<XScreenSaverInputIdleSource>(); });

    m_frontmost = firstAvailable(fronts);
    m_input = firstAvailable(idles);
    qCInfo(lcDesktopServices).nospace() << (session.isWayland() ? "Wayland" : "X11") << " session; front window from "
                                        << (m_frontmost->isAvailable() ? m_frontmost->metaObject()->className() : "nothing")
                                        << ", idle time " << (m_input->isAvailable() ? "known" : "unknown");
}

DesktopServices::~DesktopServices() = default;

} // namespace quillmark
