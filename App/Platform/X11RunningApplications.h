#pragma once

#include "App/Platform/AppResolver.h"
#include "App/Platform/DesktopEntryIndex.h"
#include "App/Platform/RunningApplications.h"
#include "App/Platform/XcbConnection.h"

namespace quillmark {

/**
 * The applications of the windows in EWMH's _NET_CLIENT_LIST, named as the front-app monitor
 * names them (AppResolver). A window's process is its _NET_WM_PID, which both browser families
 * set; a window without one is still named, without a process. Installed applications are read again on every call, so a browser
 * installed while we run is named. Without an X display the list is empty.
 */
class X11RunningApplications : public RunningApplications
{
public:
    /** displayName empty: $DISPLAY. */
    explicit X11RunningApplications(const QByteArray &displayName = {},
                                    const QStringList &applicationDirs = DesktopEntryIndex::applicationDirs());

    QList<AppIdentity> applications() override;

private:
    XcbConnection m_connection;
    DesktopEntryIndex m_index;
    AppResolver m_resolver;
    QString m_hostName;
    quint32 m_clientListAtom = 0;
    quint32 m_pidAtom = 0;
    quint32 m_gtkApplicationIdAtom = 0;
};

} // namespace quillmark
