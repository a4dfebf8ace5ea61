#include "App/Platform/Wayland/Wlroots/WlrForeignToplevelFrontmostAppMonitor.h"

#include "App/Platform/Wayland/WaylandConnection.h"
#include "App/Platform/Wayland/WaylandLog.h"
#include "App/Platform/Wayland/Wlroots/SwayFocusQuery.h"

#include <QGuiApplication>
#include <QLoggingCategory>

#include "wlr-foreign-toplevel-management-unstable-v1-client-protocol.h"

#include <algorithm>

namespace quillmark {

/** One window as the compositor described it; "pending" holds what arrives until its `done`. */
struct WlrForeignToplevelFrontmostAppMonitor::Toplevel {
    WlrForeignToplevelFrontmostAppMonitor *monitor = nullptr;
    zwlr_foreign_toplevel_handle_v1 *handle = nullptr;
    QString appId;
    QString pendingAppId;
    bool activated = false;
    bool pendingActivated = false;

    static Toplevel *of(void *data) { return static_cast<Toplevel *>(data); }

    static void onTitle(void *, zwlr_foreign_toplevel_handle_v1 *, const char *) {}
    static void onAppId(void *data, zwlr_foreign_toplevel_handle_v1 *, const char *appId)
    {
        of(data)->pendingAppId = QString::fromUtf8(appId);
    }
    static void onOutput(void *, zwlr_foreign_toplevel_handle_v1 *, wl_output *) {}
    static void onState(void *data, zwlr_foreign_toplevel_handle_v1 *, wl_array *states)
    {
        const auto *begin = static_cast<const uint32_t *>(states->data);
        const auto *end = begin + states->size / sizeof(uint32_t);
        of(data)->pendingActivated = std::find(begin, end, ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_ACTIVATED) != end;
    }
    static void onDone(void *data, zwlr_foreign_toplevel_handle_v1 *)
    {
        Toplevel *toplevel = of(data);
        if (toplevel->appId == toplevel->pendingAppId && toplevel->activated == toplevel->pendingActivated)
            return;
        toplevel->appId = toplevel->pendingAppId;
        toplevel->activated = toplevel->pendingActivated;
        toplevel->monitor->m_changed = true;
    }
    static void onClosed(void *data, zwlr_foreign_toplevel_handle_v1 *)
    {
        Toplevel *toplevel = of(data);
        toplevel->monitor->forget(toplevel);
    }
    static void onParent(void *, zwlr_foreign_toplevel_handle_v1 *, zwlr_foreign_toplevel_handle_v1 *) {}

    static constexpr zwlr_foreign_toplevel_handle_v1_listener listener = {
        onTitle, onAppId, onOutput, onOutput, onState, onDone, onClosed, onParent,
    };
};

namespace {

using Monitor = WlrForeignToplevelFrontmostAppMonitor;

// Quillmark's windows: through XWayland the compositor names them by their WM_CLASS class, natively
// by the desktop-file name.
bool isOwnAppId(const QString &appId)
{
    return !appId.isEmpty()
        && (appId == QCoreApplication::applicationName() || appId == QGuiApplication::desktopFileName());
}

// Sway answers at once, but the monitor waits on it for the window in front when it is made:
// longer than this, it is stuck, and starting must not be.
constexpr int swayFirstAnswerMs = 250;
// Asked without blocking, Sway may take seconds on a loaded machine (a compile); meanwhile the app
// before stays in front. Given up, the window is named by its app id alone, and one of ours whose
// app id does not say so would pass for the user's work.
constexpr int swayAnswerMs = 10000;

} // namespace

WlrForeignToplevelFrontmostAppMonitor::WlrForeignToplevelFrontmostAppMonitor(WaylandConnection &connection,
                                                                             const QStringList &applicationDirs,
                                                                             QString swaySocket, QObject *parent)
    : FrontmostAppMonitor(parent)
    , m_connection(connection)
    , m_apps(applicationDirs)
{
    if (!swaySocket.isEmpty())
        m_sway = std::make_unique<SwayFocusQuery>(std::move(swaySocket), swayAnswerMs);
    // Version 3 only adds the parent event, which says nothing about what is in front.
    m_manager = static_cast<zwlr_foreign_toplevel_manager_v1 *>(
        connection.bind(&zwlr_foreign_toplevel_manager_v1_interface, 3));
    if (!m_manager) {
        if (connection.isOpen())
            qCInfo(lcWayland) << "the compositor offers no wlr-foreign-toplevel-management";
        return;
    }
    static const zwlr_foreign_toplevel_manager_v1_listener managerListener = {
        [](void *data, zwlr_foreign_toplevel_manager_v1 *, zwlr_foreign_toplevel_handle_v1 *handle) {
            auto *monitor = static_cast<Monitor *>(data);
            auto toplevel = std::make_unique<Toplevel>();
            toplevel->monitor = monitor;
            toplevel->handle = handle;
            zwlr_foreign_toplevel_handle_v1_add_listener(handle, &Toplevel::listener, toplevel.get());
            monitor->m_toplevels.push_back(std::move(toplevel));
        },
        [](void *data, zwlr_foreign_toplevel_manager_v1 *) {
            qCWarning(lcWayland) << "the compositor stopped telling which window is in front";
            static_cast<Monitor *>(data)->loseManager();
        },
    };
    zwlr_foreign_toplevel_manager_v1_add_listener(m_manager, &managerListener, this);
    // Every window and its state arrives before the answer to this.
    if (!m_connection.roundtrip())
        qCWarning(lcWayland) << "the compositor did not list its windows in time";
    settle(SwayAnswer::now);
    connect(&m_connection, &WaylandConnection::dispatched, this, [this] { settle(); });
    connect(&m_connection, &WaylandConnection::lost, this, [this] {
        m_changed = true;
        loseManager();
        settle();
    });
}

WlrForeignToplevelFrontmostAppMonitor::~WlrForeignToplevelFrontmostAppMonitor()
{
    for (const auto &toplevel : m_toplevels)
        zwlr_foreign_toplevel_handle_v1_destroy(toplevel->handle);
    if (m_manager && m_connection.isOpen())
        zwlr_foreign_toplevel_manager_v1_stop(m_manager);
    dropManager();
    m_connection.flush();
}

bool WlrForeignToplevelFrontmostAppMonitor::isAvailable() const
{
    return m_manager && m_connection.isOpen();
}

QString WlrForeignToplevelFrontmostAppMonitor::unavailableReason() const
{
    return tr("This Wayland desktop does not tell Quillmark which app is in front, so nothing is recorded until "
              "you log in to an X11 (Xorg) session.");
}

bool WlrForeignToplevelFrontmostAppMonitor::awaitsSway() const
{
    return m_sway && m_sway->isAsking();
}

void WlrForeignToplevelFrontmostAppMonitor::settle(SwayAnswer wait)
{
    // Focus moving is two windows' changes in one batch: decide once the batch is read.
    if (!m_changed)
        return;
    m_changed = false;
    const auto active = std::find_if(m_toplevels.cbegin(), m_toplevels.cend(),
                                     [](const auto &toplevel) { return toplevel->activated; });
    // An answer still to come is about a state that is gone.
    if (m_sway)
        m_sway->cancel();
    if (!isAvailable() || active == m_toplevels.cend()) {
        setFront(std::nullopt);
        return;
    }
    const QString appId = (*active)->appId;
    // Quillmark's own windows are not activity: the application before them stays in front.
    if (isOwnAppId(appId)) {
        holdFront();
        return;
    }
    if (!m_sway)
        name(appId, std::nullopt);
    else if (wait == SwayAnswer::now)
        name(appId, SwayIpc::readFocusedWindow(m_sway->socketPath(), swayFirstAnswerMs));
    else
        m_sway->ask([this, appId](const std::optional<SwayIpc::FocusedWindow> &sway) { name(appId, sway); });
}

void WlrForeignToplevelFrontmostAppMonitor::name(const QString &appId, std::optional<SwayIpc::FocusedWindow> sway)
{
    // Sway names an XWayland window by its WM_CLASS class; another window means focus moved on.
    if (sway && sway->appId != appId && sway->wmClassClass != appId)
        sway.reset();
    if (sway && sway->pid == QCoreApplication::applicationPid()) {
        holdFront();
        return;
    }
    if (!sway)
        setFront(m_apps.resolveAppId(appId));
    else if (sway->appId.isEmpty()) // XWayland: named from its WM_CLASS, as on X11
        setFront(m_apps.resolve({sway->pid, {}, sway->wmClassInstance, sway->wmClassClass}));
    else
        setFront(m_apps.resolveAppId(appId, sway->pid));
}

void WlrForeignToplevelFrontmostAppMonitor::forget(Toplevel *toplevel)
{
    zwlr_foreign_toplevel_handle_v1_destroy(toplevel->handle);
    if (toplevel->activated)
        m_changed = true;
    std::erase_if(m_toplevels, [toplevel](const auto &t) { return t.get() == toplevel; });
}

void WlrForeignToplevelFrontmostAppMonitor::loseManager()
{
    const bool wasAvailable = isAvailable();
    dropManager();
    if (wasAvailable)
        Q_EMIT availabilityChanged(false);
}

void WlrForeignToplevelFrontmostAppMonitor::dropManager()
{
    if (!m_manager)
        return;
    // The manager has no destructor request; this frees our side of it.
    zwlr_foreign_toplevel_manager_v1_destroy(m_manager);
    m_manager = nullptr;
}

} // namespace quillmark
