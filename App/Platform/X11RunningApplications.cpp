#include "App/Platform/X11RunningApplications.h"

#include <QSysInfo>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace quillmark {

namespace {

// enough for any desktop's client list and any WM_CLASS; longer values are cut, never read whole
constexpr uint32_t maxWindows = 4096;
constexpr uint32_t maxTextWords = 256;

QByteArray textOf(const xcb_get_property_reply_t *reply)
{
    if (!reply || reply->format != 8)
        return {};
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
}

} // namespace

X11RunningApplications::X11RunningApplications(const QByteArray &displayName, const QStringList &applicationDirs)
    : m_connection(displayName)
    , m_index(applicationDirs)
    , m_resolver(m_index)
    , m_hostName(QSysInfo::machineHostName())
{
    m_clientListAtom = m_connection.atom("_NET_CLIENT_LIST");
    m_pidAtom = m_connection.atom("_NET_WM_PID");
    m_gtkApplicationIdAtom = m_connection.atom("_GTK_APPLICATION_ID");
}

QList<AppIdentity> X11RunningApplications::applications()
{
    if (!m_connection.isOpen() || m_clientListAtom == 0)
        return {};
    m_index.reload();
    xcb_connection_t *c = m_connection.get();
    const XcbReply<xcb_get_property_reply_t> list(xcb_get_property_reply(
        c, xcb_get_property(c, 0, m_connection.rootWindow(), m_clientListAtom, XCB_ATOM_WINDOW, 0, maxWindows),
        nullptr));
    if (!list || list->format != 32)
        return {};
    const auto *windows = static_cast<const xcb_window_t *>(xcb_get_property_value(list.get()));
    const int count = xcb_get_property_value_length(list.get()) / 4;

    struct Cookies {
        xcb_get_property_cookie_t pid, machine, gtk, wmClass;
    };
    // every request first, then every reply: one round trip for all windows
    QList<Cookies> cookies;
    for (int i = 0; i < count; ++i) {
        cookies.append({
            xcb_get_property(c, 0, windows[i], m_pidAtom, XCB_ATOM_CARDINAL, 0, 1),
            xcb_get_property(c, 0, windows[i], XCB_ATOM_WM_CLIENT_MACHINE, XCB_ATOM_ANY, 0, maxTextWords),
            xcb_get_property(c, 0, windows[i], m_gtkApplicationIdAtom, XCB_ATOM_ANY, 0, maxTextWords),
            xcb_get_property(c, 0, windows[i], XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, maxTextWords),
        });
    }
    QList<AppIdentity> result;
    for (int i = 0; i < count; ++i) {
        const XcbReply<xcb_get_property_reply_t> pid(xcb_get_property_reply(c, cookies[i].pid, nullptr));
        const XcbReply<xcb_get_property_reply_t> machine(xcb_get_property_reply(c, cookies[i].machine, nullptr));
        const XcbReply<xcb_get_property_reply_t> gtk(xcb_get_property_reply(c, cookies[i].gtk, nullptr));
        const XcbReply<xcb_get_property_reply_t> wmClass(xcb_get_property_reply(c, cookies[i].wmClass, nullptr));

        AppResolver::WindowFacts facts;
        // _NET_WM_PID names a process on the window's own machine, which need not be this one
        const QByteArray clientMachine = textOf(machine.get());
        const bool isLocal = clientMachine.isEmpty() || QString::fromUtf8(clientMachine) == m_hostName;
        if (pid && pid->format == 32 && xcb_get_property_value_length(pid.get()) >= 4 && isLocal) {
            const uint32_t value = *static_cast<const uint32_t *>(xcb_get_property_value(pid.get()));
            if (value > 0)
                facts.pid = value;
        }
        facts.gtkApplicationId = QString::fromUtf8(textOf(gtk.get()));
        const QList<QByteArray> classParts = textOf(wmClass.get()).split('\0');
        facts.wmClassInstance = QString::fromLocal8Bit(classParts.value(0));
        facts.wmClassClass = QString::fromLocal8Bit(classParts.value(1));
        if (std::optional<AppIdentity> app = m_resolver.resolve(facts))
            result.append(std::move(*app));
    }
    return result;
}

} // namespace quillmark
