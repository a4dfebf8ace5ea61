#pragma once

#include "App/Platform/AppResolver.h"
#include "App/Platform/DesktopEntries/DesktopEntryIndex.h"
#include "App/Platform/RunningApplications.h"
#include "App/Platform/X11/XcbConnection.h"

#include <memory>

namespace quillmark {

class X11WindowFactsReader;

/**
 * The applications of the windows in EWMH's _NET_CLIENT_LIST that a taskbar would show, named as
 * the front-app monitor names them (the same X11WindowFactsReader and AppResolver). The desktop,
 * panels and docks, windows that ask to stay off the taskbar, and Quillmark's own windows are no
 * applications a user works in. Installed applications are read again on every call, so a browser installed while we run is
 * named. Without an X display the list is empty. The connection to the X server is made at the
 * first call, not at construction: made at start, its round trips kept the island's first frame
 * waiting for a list no one had asked for.
 */
class X11RunningApplications : public RunningApplications
{
public:
    /** displayName empty: $DISPLAY. */
    explicit X11RunningApplications(const QByteArray &displayName = {},
                                    const QStringList &applicationDirs = DesktopEntryIndex::applicationDirs());
    ~X11RunningApplications() override;

    QList<AppIdentity> applications() override;

private:
    /** Connects and reads the atoms once; false while the display cannot be reached. */
    bool connect();

    QByteArray m_displayName;
    std::unique_ptr<XcbConnection> m_connection;
    DesktopEntryIndex m_index;
    AppResolver m_resolver;
    std::unique_ptr<X11WindowFactsReader> m_facts;
    quint32 m_clientListAtom = 0;
    quint32 m_windowTypeAtom = 0;
    quint32 m_stateAtom = 0;
    // window types and states that take a window off the taskbar
    QList<quint32> m_offTaskbar;
};

} // namespace quillmark
