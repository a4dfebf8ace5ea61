#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>

struct wl_display;
struct wl_interface;
struct wl_registry;
struct wl_seat;
class QSocketNotifier;

namespace quillmark {

/**
 * A Wayland client connection of our own, apart from Qt's (which runs through XWayland), for the
 * compositor's protocols that tell the front window and idle time. Its events are read on the main
 * thread when the socket has data, so nothing waits on the compositor, except the bounded
 * roundtrip() its users call once when they start.
 *
 * Each user binds the globals it needs and handles their events in its own listeners; after every
 * batch of events `dispatched` is emitted, when a batch's changes are complete.
 */
class WaylandConnection : public QObject
{
    Q_OBJECT

public:
    /** How long the start may wait for the compositor to answer. */
    static constexpr int startWaitMs = 1000;

    /** Connects to displayName ("wayland-1", or a path), or to $WAYLAND_DISPLAY when it is empty;
        with neither it stays closed (no guessing at "wayland-0"). Reads the list of globals. */
    explicit WaylandConnection(const QByteArray &displayName = {}, QObject *parent = nullptr);
    ~WaylandConnection() override;

    /** Connected, and neither the compositor nor a protocol error has ended the connection. */
    [[nodiscard]] bool isOpen() const;
    [[nodiscard]] wl_display *display() const { return m_display; }

    /** Binds the compositor's global of this interface, at its version but no more than
        maxVersion; nullptr when it offers none. *boundVersion gets the version bound. */
    [[nodiscard]] void *bind(const wl_interface *interface, quint32 maxVersion, quint32 *boundVersion = nullptr);
    /** The first seat, bound once; nullptr when there is none. */
    [[nodiscard]] wl_seat *seat();

    /** Sends what is queued and waits until the compositor has answered all of it, dispatching
        the events that come, for timeoutMs at most. False on a timeout or a broken connection. */
    bool roundtrip(int timeoutMs = startWaitMs);
    /** Sends the requests made since; call after making requests outside a listener. */
    void flush();

Q_SIGNALS:
    /** A batch of events was handled. */
    void dispatched();
    /** The connection ended (the compositor quit or refused a request); nothing more will come. */
    void lost();

private:
    struct Global {
        quint32 name;
        QByteArray interface;
        quint32 version;
    };

    void readEvents();
    // Reads what the socket holds, waiting up to timeoutMs for it; false when nothing came or the
    // connection broke.
    bool readAndDispatch(int timeoutMs);
    void checkError();

    static void onGlobal(void *data, wl_registry *registry, quint32 name, const char *interface, quint32 version);
    static void onGlobalRemove(void *data, wl_registry *registry, quint32 name);

    wl_display *m_display = nullptr;
    wl_registry *m_registry = nullptr;
    wl_seat *m_seat = nullptr;
    QList<Global> m_globals;
    QSocketNotifier *m_notifier = nullptr;
    bool m_lost = false;
};

} // namespace quillmark
