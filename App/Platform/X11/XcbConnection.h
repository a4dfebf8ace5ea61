#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdlib>
#include <memory>

struct xcb_connection_t;

namespace quillmark {

/** Owns a reply (or any block) that xcb allocated with malloc. */
struct XcbFree {
    void operator()(void *p) const { std::free(p); }
};
template<typename T>
using XcbReply = std::unique_ptr<T, XcbFree>;

/** Whether a watcher asks the X server if it is XWayland (a few round trips) or was told by a
    caller that already asked it (DesktopSession) that it is not. */
enum class XWaylandCheck { ask, knownNotXWayland };

/**
 * A connection of our own to the X server, apart from Qt's, so watching the desktop never
 * depends on the GUI being up. Closed by the destructor.
 */
class XcbConnection
{
public:
    /** Connects to displayName, or to $DISPLAY when it is empty. isOpen() tells whether it worked. */
    explicit XcbConnection(const QByteArray &displayName = {});
    ~XcbConnection();
    XcbConnection(const XcbConnection &) = delete;
    XcbConnection &operator=(const XcbConnection &) = delete;

    /** False when the server could not be reached or the connection broke since. */
    [[nodiscard]] bool isOpen() const;
    [[nodiscard]] xcb_connection_t *get() const { return m_connection; }
    /** The root window of the default screen; 0 when not open. */
    [[nodiscard]] quint32 rootWindow() const { return m_root; }
    /** The default screen's number, as in the display name. */
    [[nodiscard]] int screenNumber() const { return m_screenNumber; }
    /** The atom of name, created on the server if needed; 0 on failure. One round trip. */
    [[nodiscard]] quint32 atom(const char *name) const;

    /** Whether window is mapped and all its ancestors too. One round trip. */
    [[nodiscard]] bool isViewable(quint32 window) const;
    /** The window manager's active window (_NET_ACTIVE_WINDOW, whose atom the caller holds); 0
        when it names none. One round trip. */
    [[nodiscard]] quint32 activeWindow(quint32 activeWindowAtom) const;
    /** The windows the window manager manages (_NET_CLIENT_LIST, whose atom the caller holds), at
        most 4096; empty when it lists none. One round trip. */
    [[nodiscard]] QList<quint32> clientList(quint32 clientListAtom) const;
    /** Asks the window manager to activate window as a pager would (source 2), which it honours
        without focus-stealing checks. Flushed. */
    void requestActivation(quint32 window, quint32 activeWindowAtom) const;

    /** The server is XWayland, which sees only XWayland clients: told by its XWAYLAND extension
        (Xwayland 23.1 and later), else by its RandR outputs' names. False when not open. A few
        round trips. */
    [[nodiscard]] bool isXWayland() const;

    /** Qt's own connection, on which its windows are made; none on another platform. */
    [[nodiscard]] static xcb_connection_t *ofQt();

private:
    xcb_connection_t *m_connection = nullptr;
    quint32 m_root = 0;
    int m_screenNumber = 0;
};

} // namespace quillmark
