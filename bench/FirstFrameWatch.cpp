#include "bench/FirstFrameWatch.h"

#include <QDeadlineTimer>

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace quillmark::bench {

namespace {

struct FreeDeleter
{
    void operator()(void *pointer) const { std::free(pointer); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

} // namespace

FirstFrameWatch::FirstFrameWatch()
{
    m_connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(m_connection))
        return;
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(m_connection, &xcb_damage_id);
    if (!damage || !damage->present)
        return;
    m_damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
    Reply<xcb_damage_query_version_reply_t> version(xcb_damage_query_version_reply(
        m_connection, xcb_damage_query_version(m_connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));
    if (!version)
        return;
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(m_connection);
    m_ok = true;
}

FirstFrameWatch::~FirstFrameWatch()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

void FirstFrameWatch::reset()
{
    if (!m_ok)
        return;
    for (const std::uint32_t damage : m_damages)
        xcb_damage_destroy(m_connection, damage);
    m_damages.clear();
    m_created.clear();
    m_mapped.clear();
    // a round trip, so every event sent before is in
    Reply<xcb_get_input_focus_reply_t>(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    while (Reply<xcb_generic_event_t> event{xcb_poll_for_event(m_connection)}) {
    }
}

void FirstFrameWatch::watchCreated(std::uint32_t window)
{
    const std::uint32_t damage = xcb_generate_id(m_connection);
    xcb_damage_create(m_connection, damage, window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    xcb_flush(m_connection);
    m_damages.insert(damage);
    m_created.insert(window);
}

QString FirstFrameWatch::title(std::uint32_t window) const
{
    const auto atom = [this](const char *name) {
        Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, std::uint16_t(std::strlen(name)), name), nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    };
    static const xcb_atom_t netWmName = atom("_NET_WM_NAME");
    for (const xcb_atom_t property : {netWmName, xcb_atom_t(XCB_ATOM_WM_NAME)}) {
        Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
            nullptr));
        if (reply && xcb_get_property_value_length(reply.get()) > 0)
            return QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(reply.get())),
                                     xcb_get_property_value_length(reply.get()));
    }
    return {};
}

bool FirstFrameWatch::waitForEvent(int ms)
{
    pollfd descriptor{xcb_get_file_descriptor(m_connection), POLLIN, 0};
    return ::poll(&descriptor, 1, ms) > 0;
}

std::optional<std::uint32_t> FirstFrameWatch::waitForNewWindow(const QString &wanted, int timeoutMs)
{
    if (!m_ok)
        return std::nullopt;
    const bool suffix = wanted.startsWith(QChar(0x2026));
    const QString end = suffix ? wanted.mid(1) : wanted;
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        Reply<xcb_generic_event_t> event{xcb_poll_for_event(m_connection)};
        if (!event) {
            if (xcb_connection_has_error(m_connection))
                return std::nullopt;
            waitForEvent(int(std::min<qint64>(deadline.remainingTime(), 50)));
            continue;
        }
        const std::uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto *created = reinterpret_cast<const xcb_create_notify_event_t *>(event.get());
            if (created->parent == m_root)
                watchCreated(created->window);
        } else if (type == XCB_MAP_NOTIFY) {
            const auto *mapped = reinterpret_cast<const xcb_map_notify_event_t *>(event.get());
            if (m_created.contains(mapped->window))
                m_mapped.try_emplace(mapped->window, std::chrono::steady_clock::now());
        } else if (type == m_damageEvent) {
            const auto *damaged = reinterpret_cast<const xcb_damage_notify_event_t *>(event.get());
            if (!m_created.contains(damaged->drawable))
                continue;
            const QString shown = title(damaged->drawable);
            if (suffix ? shown.endsWith(end) : shown == wanted)
                return damaged->drawable;
        }
    }
    return std::nullopt;
}

bool FirstFrameWatch::waitForDrawing(std::uint32_t id, int minWidth, int minHeight, int timeoutMs)
{
    if (!m_ok)
        return false;
    const std::uint32_t damage = xcb_generate_id(m_connection);
    xcb_damage_create(m_connection, damage, id, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    xcb_flush(m_connection);
    m_damages.insert(damage);
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        Reply<xcb_generic_event_t> event{xcb_poll_for_event(m_connection)};
        if (!event) {
            if (xcb_connection_has_error(m_connection))
                return false;
            waitForEvent(int(std::min<qint64>(deadline.remainingTime(), 50)));
            continue;
        }
        if ((event->response_type & 0x7f) != m_damageEvent)
            continue;
        const auto *damaged = reinterpret_cast<const xcb_damage_notify_event_t *>(event.get());
        if (damaged->drawable == id && damaged->area.width >= minWidth && damaged->area.height >= minHeight)
            return true;
    }
    return false;
}

std::optional<std::chrono::steady_clock::time_point> FirstFrameWatch::mappedAt(std::uint32_t id) const
{
    const auto found = m_mapped.find(id);
    return found == m_mapped.end() ? std::nullopt : std::optional(found->second);
}

QSize FirstFrameWatch::size(std::uint32_t id) const
{
    Reply<xcb_get_geometry_reply_t> reply(
        xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, id), nullptr));
    return reply ? QSize(reply->width, reply->height) : QSize();
}

} // namespace quillmark::bench
