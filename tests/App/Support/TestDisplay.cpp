#include "tests/App/Support/TestDisplay.h"

#include "tests/App/Support/Waits.h"

#include <QElapsedTimer>
#include <QThread>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace quillmark::testsupport {

namespace {

// The window manager announces itself by setting _NET_SUPPORTING_WM_CHECK on the root window.
bool hasWindowManager(xcb_connection_t *c, xcb_window_t root)
{
    const char name[] = "_NET_SUPPORTING_WM_CHECK";
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof name - 1, name), nullptr);
    if (!atom)
        return false;
    const xcb_atom_t check = atom->atom;
    std::free(atom);
    if (check == XCB_ATOM_NONE)
        return false;
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, root, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
    const bool present = reply && xcb_get_property_value_length(reply) == 4;
    std::free(reply);
    return present;
}

} // namespace

TestDisplay::~TestDisplay()
{
    stop();
}

bool TestDisplay::fail(const QString &error)
{
    m_error = error;
    stop();
    return false;
}

bool TestDisplay::start(WindowManager windowManager)
{
    // -displayfd 1: the server picks a free display number and writes it to its standard output.
    if (!m_server.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten",
                                                  "tcp", "-noreset"}))
        return fail(m_server.errorString());
    const std::optional<QString> number = m_server.readLine(programStartMs);
    if (!number || number->isEmpty())
        return fail(QStringLiteral("Xvfb did not report its display number"));
    m_displayName = u':' + *number;

    m_environment.emplace();
    m_environment->set("DISPLAY", m_displayName.toLocal8Bit());
    m_environment->set("XDG_SESSION_TYPE", "x11");
    m_environment->unset("WAYLAND_DISPLAY");

    if (windowManager == WindowManager::none)
        return true;

    // openbox gets a home of its own, so neither the user's settings nor its cache are touched.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), m_home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.path() + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_home.path() + QStringLiteral("/cache"));
    if (!m_windowManager.start(QStringLiteral("openbox"), {"--sm-disable"}, environment,
                               ChildProcess::Output::forward))
        return fail(m_windowManager.errorString());
    if (!waitForWindowManager())
        return fail(QStringLiteral("openbox did not take the screen of %1").arg(m_displayName));
    return true;
}

bool TestDisplay::waitForWindowManager()
{
    xcb_connection_t *c = xcb_connect(m_displayName.toLocal8Bit().constData(), nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return false;
    }
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    QElapsedTimer timer;
    timer.start();
    auto inTime = [&] { return timer.elapsed() < programStartMs && m_windowManager.isRunning(); };

    bool ready = false;
    while (!(ready = hasWindowManager(c, screen->root)) && inTime())
        QThread::msleep(20);

    // openbox announces itself before it is done starting, and a window mapped then can sit
    // unmanaged until some later event wakes it. So map a probe window until openbox has
    // mapped it, nudging it with a property change on the root window while it waits.
    if (ready) {
        ready = false;
        const xcb_window_t probe = xcb_generate_id(c);
        const uint32_t eventMask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, screen->root, 0, 0, 10, 10, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK, &eventMask);
        xcb_map_window(c, probe);
        xcb_flush(c);
        const char nudgeName[] = "_QUILLMARK_TEST_NUDGE";
        xcb_intern_atom_reply_t *nudge =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof nudgeName - 1, nudgeName), nullptr);
        const xcb_atom_t nudgeAtom = nudge ? nudge->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(nudge);
        for (uint32_t round = 0; !ready && inTime(); ++round) {
            QThread::msleep(20);
            while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
                ready = ready || (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
                std::free(event);
            }
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, screen->root, nudgeAtom, XCB_ATOM_CARDINAL, 32, 1, &round);
            xcb_flush(c);
        }
        xcb_destroy_window(c, probe);
        xcb_delete_property(c, screen->root, nudgeAtom);
        // a round trip, so the probe is gone before the test starts
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }
    xcb_disconnect(c);
    return ready;
}

void TestDisplay::stop()
{
    m_windowManager.stop();
    m_server.stop();
    m_environment.reset();
}

std::optional<QString> TestDisplay::xdotool(const QStringList &arguments) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_displayName);
    return runProgram(QStringLiteral("xdotool"), arguments, 10000, environment);
}

bool TestDisplay::activate(const QString &windowId) const
{
    return xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), windowId}).has_value();
}

} // namespace quillmark::testsupport
