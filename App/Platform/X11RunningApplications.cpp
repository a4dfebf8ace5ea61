#include "App/Platform/X11RunningApplications.h"

#include "App/Platform/X11WindowFactsReader.h"

#include <xcb/xcb.h>

namespace quillmark {

namespace {

// enough for any desktop's client list; a longer one is cut, never read whole
constexpr uint32_t maxWindows = 4096;

} // namespace

X11RunningApplications::X11RunningApplications(const QByteArray &displayName, const QStringList &applicationDirs)
    : m_connection(displayName)
    , m_index(applicationDirs)
    , m_resolver(m_index)
{
    if (!m_connection.isOpen())
        return;
    m_clientListAtom = m_connection.atom("_NET_CLIENT_LIST");
    m_facts = std::make_unique<X11WindowFactsReader>(m_connection);
}

X11RunningApplications::~X11RunningApplications() = default;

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

    // every request first, then every reply: one round trip for all windows
    QList<X11WindowFactsReader::Pending> requests;
    requests.reserve(count);
    for (int i = 0; i < count; ++i)
        requests.append(m_facts->request(windows[i]));
    QList<AppIdentity> result;
    for (const X11WindowFactsReader::Pending &request : std::as_const(requests)) {
        if (std::optional<AppIdentity> app = m_resolver.resolve(m_facts->take(request)))
            result.append(std::move(*app));
    }
    return result;
}

} // namespace quillmark
