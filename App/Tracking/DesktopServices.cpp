#include "App/Tracking/DesktopServices.h"

#include "App/Platform/FrontmostAppMonitor.h"
#include "App/Platform/Gnome/GnomeFrontmostAppMonitor.h"
#include "App/Platform/Gnome/MutterInputIdleSource.h"
#include "App/Platform/InputIdleSource.h"
#include "App/Platform/KWin/KWinScriptFrontmostAppMonitor.h"
#include "App/Platform/Wayland/WaylandConnection.h"
#include "App/Platform/Wayland/WaylandIdleInputIdleSource.h"
#include "App/Platform/Wayland/Wlroots/WlrForeignToplevelFrontmostAppMonitor.h"
#include "App/Platform/X11/X11FrontmostAppMonitor.h"
#include "App/Platform/X11/XScreenSaverInputIdleSource.h"
#include "App/Tracking/TrackingLog.h"

#include <QLoggingCategory>

#include <functional>
#include <vector>

namespace quillmark {

namespace {

template<typename Service>
using Candidates = std::vector<std::function<std::unique_ptr<Service>()>>;

// The first candidate that can see; when none can, the first one, the most specific to this desktop:
// its reason says best what is missing, and it may recover.
template<typename Service>
std::unique_ptr<Service> firstAvailable(const Candidates<Service> &candidates)
{
    std::unique_ptr<Service> first;
    for (const auto &make : candidates) {
        std::unique_ptr<Service> service = make();
        if (service->isAvailable())
            return service;
        if (!first)
            first = std::move(service);
    }
    return first;
}

} // namespace

DesktopServices::DesktopServices(const DesktopSession &session, double idleThresholdSeconds)
{
    Candidates<FrontmostAppMonitor> fronts;
    Candidates<InputIdleSource> idles;
    if (session.isWayland()) {
        // The compositor's own services first: they see more than the protocols below.
        switch (session.desktop()) {
        case DesktopSession::Desktop::gnome:
            // Mutter offers neither protocol below: the accessibility bus or our Shell extension
            // tells the front window, its idle monitor the idle time.
            fronts.push_back([] { return std::make_unique<GnomeFrontmostAppMonitor>(); });
            idles.push_back([idleThresholdSeconds] { return std::make_unique<MutterInputIdleSource>(idleThresholdSeconds); });
            break;
        case DesktopSession::Desktop::kde:
            // KWin lets no client watch the others' windows; a script of ours inside it tells.
            fronts.push_back([] { return std::make_unique<KWinScriptFrontmostAppMonitor>(); });
            break;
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
    } else {
        // In a Wayland session X sees only XWayland windows and their input: never asked there.
        // The session's facts found $DISPLAY not to be XWayland; the watchers need not ask again.
        fronts.push_back([] {
            return std::make_unique<X11FrontmostAppMonitor>(QByteArray(), DesktopEntryIndex::applicationDirs(),
                                                            X11FrontmostAppMonitor::noneSettleMs,
                                                            XWaylandCheck::knownNotXWayland);
        });
        idles.push_back(
            [] { return std::make_unique<XScreenSaverInputIdleSource>(QByteArray(), XWaylandCheck::knownNotXWayland); });
    }

    m_frontmost = firstAvailable(fronts);
    m_input = firstAvailable(idles);
    qCInfo(lcTracking).nospace() << (session.isWayland() ? "Wayland" : "X11") << " session; front window from "
                                 << (m_frontmost->isAvailable() ? m_frontmost->metaObject()->className() : "nothing")
                                 << ", idle time " << (m_input->isAvailable() ? "known" : "unknown");
}

DesktopServices::~DesktopServices() = default;

} // namespace quillmark
