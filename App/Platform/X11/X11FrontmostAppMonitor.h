#pragma once

#include "App/Platform/AppResolver.h"
#include "App/Platform/FrontmostAppMonitor.h"
#include "App/Platform/DesktopEntries/InstalledApps.h"
#include "App/Platform/X11/XcbConnection.h"

#include <QHash>
#include <QSet>

#include <memory>

class QSocketNotifier;

namespace quillmark {

class X11WindowFactsReader;

/**
 * The front application from EWMH's _NET_ACTIVE_WINDOW on the root window, watched through
 * PropertyNotify on an X connection of its own: the process sleeps until the focus moves.
 *
 * "No window" is reported only once it has lasted `settleMs` (noneSettleMs unless told otherwise):
 * some window managers (openbox) clear _NET_ACTIVE_WINDOW for a moment between two windows, and
 * that moment is not a change. Until then current() keeps the application before it.
 */
class X11FrontmostAppMonitor : public FrontmostAppMonitor
{
    Q_OBJECT

public:
    static constexpr int noneSettleMs = 150;

    /** displayName empty: $DISPLAY. applicationDirs: where to find desktop entries. */
    explicit X11FrontmostAppMonitor(const QByteArray &displayName = {},
                                    const QStringList &applicationDirs = DesktopEntryIndex::applicationDirs(),
                                    int settleMs = noneSettleMs, XWaylandCheck check = XWaylandCheck::ask,
                                    QObject *parent = nullptr);
    ~X11FrontmostAppMonitor() override;

    [[nodiscard]] QString unavailableReason() const override;

protected:
    // Window managers clear _NET_ACTIVE_WINDOW when the keyboard goes to a window they do not
    // manage, such as the expanded island: that is still our own window in front.
    [[nodiscard]] bool keepsFrontWithoutWindow() const override;

private:
    enum class Front { none, own, app };
    struct Reading {
        Front front = Front::none;
        std::optional<AppIdentity> app;
    };
    // What the X server told about a window.
    struct WindowReading {
        // the server still knew the window
        bool exists = false;
        // viewable, and not the desktop
        bool isApplication = false;
        AppResolver::WindowFacts facts;
    };

    void processEvents();
    void refresh();
    [[nodiscard]] Reading readFront();
    [[nodiscard]] WindowReading readWindow(quint32 window);
    [[nodiscard]] bool ownsInputFocus() const;
    // Whether an event of that sequence number came before the last read of the front window.
    [[nodiscard]] bool isAnsweredByLastRead(quint32 eventSequence) const;
    // Drops what was read about a window; true when it is the active one.
    bool forgetWindow(quint32 window);

    XcbConnection m_connection;
    InstalledApps m_apps;
    std::unique_ptr<X11WindowFactsReader> m_facts;
    // The window _NET_ACTIVE_WINDOW named last, and the sequence number of that read.
    quint32 m_activeWindow = 0;
    std::optional<quint32> m_lastActiveRead;
    // Every window that has been in front and still exists, watched for being mapped, unmapped or
    // destroyed: some window managers leave _NET_ACTIVE_WINDOW naming a window that is gone.
    QSet<quint32> m_watched;
    // What was read about a watched window, until it is mapped, unmapped or destroyed: switching
    // back to a known window asks the server nothing about it.
    QHash<quint32, WindowReading> m_readings;

    quint32 m_activeWindowAtom = 0;
    quint32 m_windowTypeAtom = 0;
    quint32 m_desktopTypeAtom = 0;

    QSocketNotifier *m_notifier = nullptr;
};

} // namespace quillmark
