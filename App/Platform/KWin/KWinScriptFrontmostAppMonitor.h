#pragma once

#include "App/Platform/DesktopEntries/DesktopEntryIndex.h"
#include "App/Platform/FrontmostAppMonitor.h"
#include "App/Platform/DesktopEntries/InstalledApps.h"

#include <QDBusConnection>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class QDBusMessage;
class QDBusServiceWatcher;
class QTimer;

namespace quillmark {

class KWinActivationCallback;
class X11WindowFactsReader;
class XcbConnection;

/**
 * The front application in a KDE Plasma Wayland session (KWin 5.27 and 6), where no client may
 * watch other clients' windows: a small KWin script, loaded over KWin's scripting interface on the
 * session bus, calls Quillmark back on each activation with the window's desktop-file name,
 * resource name and class, process and (for an XWayland window) X11 window ID. Only KWin's own
 * connection is answered. The script is unloaded when the monitor goes.
 *
 * A window is named as the X11 path names it: an XWayland window from what the X server tells
 * about it (KWin 5 lowers the case of its WM_CLASS; KWin 6 tells no X11 window ID, so the window is
 * the client of that process and class XWayland lists), a native one with its desktop-file name in
 * the place of _GTK_APPLICATION_ID and its resource name and class in that of WM_CLASS.
 *
 * "No window" is reported only once it has lasted settleMs: KWin reports none between any two
 * windows. Quillmark's own windows are not activity.
 *
 * A KWin that starts later, or again (after a crash or --replace), forgets the scripts it ran: the
 * script is loaded into each new KWin, and isAvailable() follows whether that worked.
 */
class KWinScriptFrontmostAppMonitor : public FrontmostAppMonitor
{
    Q_OBJECT

public:
    static constexpr int noneSettleMs = 150;
    /** The name the script is loaded under in KWin. */
    static constexpr const char *scriptName = "quillmark-front-window";

    /** Loads and runs the script (a few calls to KWin) and waits for its first report, 4 s at
        most in all, so current() starts as the window in front; isAvailable() tells whether that
        worked: it follows the script's reports, not KWin's answers. Only this first load waits: the
        source is chosen by its outcome. A KWin that answers later still gets the script, and
        isAvailable() follows. Loading into a KWin that starts later never blocks the thread. */
    explicit KWinScriptFrontmostAppMonitor(QDBusConnection bus = QDBusConnection::sessionBus(),
                                           const QStringList &applicationDirs = DesktopEntryIndex::applicationDirs(),
                                           int settleMs = noneSettleMs, QObject *parent = nullptr);
    ~KWinScriptFrontmostAppMonitor() override;

    [[nodiscard]] QString unavailableReason() const override;

private:
    struct Activation {
        QString desktopFileName;
        QString resourceName;
        QString resourceClass;
        std::optional<qint64> pid;
        // Set for an XWayland window.
        std::optional<quint32> x11Window;
    };

    [[nodiscard]] bool serveCallback();
    // Runs the script in the KWin on the bus now; done receives whether it runs (its first report
    // came), unless a new KWin took the name meanwhile.
    void loadScript(std::function<void(bool loaded)> done);
    void startScript(std::function<void(bool loaded)> done);
    void callKWin(const QString &path, const QString &interface, const QString &method,
                  const QVariantList &arguments, std::function<void(const QDBusMessage &reply)> handler);
    void retryLoad();
    void unloadScript();
    void activated(const Activation &activation);
    [[nodiscard]] AppResolver::WindowFacts factsOf(const Activation &activation);
    // Connects to XWayland at the first window that needs it; false when it cannot be reached.
    [[nodiscard]] bool openX11();
    // What X tells of the XWayland client of the activation's process and class; none for a
    // native window.
    [[nodiscard]] std::optional<AppResolver::WindowFacts> xwaylandClientFacts(const Activation &activation);

    QDBusConnection m_bus;
    std::unique_ptr<KWinActivationCallback> m_callback;
    QTemporaryDir m_scriptDir;
    QDBusServiceWatcher *m_kwinWatcher = nullptr;
    // Loads the script into a KWin that just took its name, until it serves scripting.
    QTimer *m_loadRetry = nullptr;
    int m_loadAttemptsLeft = 0;
    // A load told KWin to run the script and waits for its first report, until m_reportWait ends.
    std::function<void(bool loaded)> m_loading;
    QTimer *m_reportWait = nullptr;
    // Loaded into the KWin on the bus (it may not run): unloaded when the monitor goes.
    bool m_scriptLoaded = false;
    // Grows with each KWin that takes the name: answers from an earlier one are stale.
    quint64 m_kwinGeneration = 0;
    InstalledApps m_apps;
    // Opened at the first window that may be an XWayland one.
    std::unique_ptr<XcbConnection> m_x11;
    std::unique_ptr<X11WindowFactsReader> m_x11Facts;
    quint32 m_clientListAtom = 0;
};

} // namespace quillmark
