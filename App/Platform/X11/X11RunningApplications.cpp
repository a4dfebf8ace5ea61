#include "App/Platform/X11/X11RunningApplications.h"

#include "App/Platform/X11/X11WindowFactsReader.h"

#include <QCoreApplication>

#include <xcb/xcb.h>

#include <algorithm>

namespace quillmark {

namespace {

// enough for any window's types or states
constexpr uint32_t maxAtoms = 32;

bool holdsAny(const xcb_get_property_reply_t *reply, const QList<quint32> &atoms)
{
    if (!reply || reply->format != 32)
        return false;
    const auto *values = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
    const int count = xcb_get_property_value_length(reply) / 4;
    return std::any_of(values, values + count, [&](xcb_atom_t value) { return atoms.contains(value); });
}

} // namespace

X11RunningApplications::X11RunningApplications(const QByteArray &displayName, const QStringList &applicationDirs)
    : m_displayName(displayName)
    , m_index(applicationDirs)
    , m_resolver(m_index)
{
}

bool X11RunningApplications::connect()
{
    if (m_connection)
        return m_connection->isOpen() && m_clientListAtom != 0;
    m_connection = std::make_unique<XcbConnection>(m_displayName);
    if (!m_connection->isOpen())
        return false;
    m_clientListAtom = m_connection->atom("_NET_CLIENT_LIST");
    m_windowTypeAtom = m_connection->atom("_NET_WM_WINDOW_TYPE");
    m_stateAtom = m_connection->atom("_NET_WM_STATE");
    m_offTaskbar = {m_connection->atom("_NET_WM_WINDOW_TYPE_DESKTOP"), m_connection->atom("_NET_WM_WINDOW_TYPE_DOCK"),
                    m_connection->atom("_NET_WM_STATE_SKIP_TASKBAR")};
    m_facts = std::make_unique<X11WindowFactsReader>(*m_connection);
    return m_clientListAtom != 0;
}

X11RunningApplications::~X11RunningApplications() = default;

QList<AppIdentity> X11RunningApplications::applications()
{
    if (!connect())
        return {};
    m_index.reload();
    xcb_connection_t *c = m_connection->get();
    const QList<quint32> windows = m_connection->clientList(m_clientListAtom);

    // every request first, then every reply: one round trip for all windows
    struct Requests {
        xcb_get_property_cookie_t type;
        xcb_get_property_cookie_t state;
        X11WindowFactsReader::Pending facts;
    };
    QList<Requests> requests;
    requests.reserve(windows.size());
    for (const quint32 window : windows) {
        requests.append({xcb_get_property(c, 0, window, m_windowTypeAtom, XCB_ATOM_ATOM, 0, maxAtoms),
                         xcb_get_property(c, 0, window, m_stateAtom, XCB_ATOM_ATOM, 0, maxAtoms),
                         m_facts->request(window)});
    }
    QList<AppIdentity> result;
    for (const Requests &request : std::as_const(requests)) {
        const XcbReply<xcb_get_property_reply_t> type(xcb_get_property_reply(c, request.type, nullptr));
        const XcbReply<xcb_get_property_reply_t> state(xcb_get_property_reply(c, request.state, nullptr));
        const AppResolver::WindowFacts facts = m_facts->take(request.facts);
        if (holdsAny(type.get(), m_offTaskbar) || holdsAny(state.get(), m_offTaskbar))
            continue;
        // Quillmark's own windows are not activity, so no work target either.
        if (facts.pid && *facts.pid == QCoreApplication::applicationPid())
            continue;
        if (std::optional<AppIdentity> app = m_resolver.resolve(facts))
            result.append(std::move(*app));
    }
    return result;
}

} // namespace quillmark
