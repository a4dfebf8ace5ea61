#include "App/Platform/X11/X11WindowFactsReader.h"

#include "App/Platform/X11/XcbConnection.h"

#include <QSysInfo>

namespace quillmark {

namespace {

// Enough for any WM_CLASS or application ID; longer values are cut, never read whole.
constexpr uint32_t maxTextWords = 256;

XcbReply<xcb_get_property_reply_t> takeProperty(xcb_connection_t *c, xcb_get_property_cookie_t cookie)
{
    return XcbReply<xcb_get_property_reply_t>(xcb_get_property_reply(c, cookie, nullptr));
}

QByteArray propertyBytes(const xcb_get_property_reply_t *reply)
{
    if (!reply || reply->format != 8)
        return {};
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                      xcb_get_property_value_length(reply));
}

std::optional<qint64> propertyPid(const xcb_get_property_reply_t *reply)
{
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply) < 4)
        return std::nullopt;
    const uint32_t pid = *static_cast<const uint32_t *>(xcb_get_property_value(reply));
    return pid > 0 ? std::optional<qint64>(pid) : std::nullopt;
}

std::optional<qint64> clientPid(xcb_connection_t *c, xcb_res_query_client_ids_cookie_t cookie)
{
    const XcbReply<xcb_res_query_client_ids_reply_t> reply(xcb_res_query_client_ids_reply(c, cookie, nullptr));
    if (!reply)
        return std::nullopt;
    for (auto it = xcb_res_query_client_ids_ids_iterator(reply.get()); it.rem; xcb_res_client_id_value_next(&it)) {
        if ((it.data->spec.mask & XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID) && it.data->length >= 4)
            return *xcb_res_client_id_value_value(it.data);
    }
    return std::nullopt;
}

} // namespace

X11WindowFactsReader::X11WindowFactsReader(const XcbConnection &connection)
    : m_connection(connection.get())
    , m_hostName(QSysInfo::machineHostName())
{
    const xcb_query_extension_reply_t *extension = xcb_get_extension_data(m_connection, &xcb_res_id);
    m_hasXRes = extension && extension->present;
    m_pidAtom = connection.atom("_NET_WM_PID");
    m_gtkApplicationIdAtom = connection.atom("_GTK_APPLICATION_ID");
}

X11WindowFactsReader::Pending X11WindowFactsReader::request(xcb_window_t window) const
{
    xcb_connection_t *c = m_connection;
    Pending pending{
        xcb_get_property(c, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1),
        xcb_get_property(c, 0, window, XCB_ATOM_WM_CLIENT_MACHINE, XCB_ATOM_ANY, 0, maxTextWords),
        xcb_get_property(c, 0, window, m_gtkApplicationIdAtom, XCB_ATOM_ANY, 0, maxTextWords),
        xcb_get_property(c, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, maxTextWords),
        std::nullopt,
    };
    // Asked at once rather than after a missing _NET_WM_PID shows up, so no window costs a
    // second round trip.
    if (m_hasXRes) {
        const xcb_res_client_id_spec_t spec{window, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
        pending.clientIds = xcb_res_query_client_ids(c, 1, &spec);
    }
    return pending;
}

AppResolver::WindowFacts X11WindowFactsReader::take(const Pending &pending) const
{
    xcb_connection_t *c = m_connection;
    const auto pid = takeProperty(c, pending.pid);
    const auto machine = takeProperty(c, pending.clientMachine);
    const auto gtk = takeProperty(c, pending.gtkApplicationId);
    const auto wmClass = takeProperty(c, pending.wmClass);
    const std::optional<qint64> xResPid = pending.clientIds ? clientPid(c, *pending.clientIds) : std::nullopt;

    AppResolver::WindowFacts facts;
    // _NET_WM_PID names a process on the window's own machine, which need not be this one.
    const QByteArray clientMachine = propertyBytes(machine.get());
    const bool isLocal = clientMachine.isEmpty() || QString::fromUtf8(clientMachine) == m_hostName;
    const std::optional<qint64> netWmPid = propertyPid(pid.get());
    facts.pid = netWmPid && isLocal ? netWmPid : xResPid;
    facts.gtkApplicationId = QString::fromUtf8(propertyBytes(gtk.get()));
    // WM_CLASS is "instance\0class\0".
    const QList<QByteArray> classParts = propertyBytes(wmClass.get()).split('\0');
    facts.wmClassInstance = QString::fromLocal8Bit(classParts.value(0));
    facts.wmClassClass = QString::fromLocal8Bit(classParts.value(1));
    return facts;
}

} // namespace quillmark
