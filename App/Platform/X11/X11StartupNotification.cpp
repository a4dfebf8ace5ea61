#include "App/Platform/X11/X11StartupNotification.h"

#include "App/Platform/X11/XcbConnection.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstring>

namespace quillmark::X11StartupNotification {

namespace {

constexpr qsizetype maxIdBytes = 255;
// A client message carries 20 bytes of a startup notification message.
constexpr qsizetype pieceBytes = 20;

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    const XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

} // namespace

std::optional<QByteArray> parseId(const QString &text)
{
    if (text.isEmpty() || text.size() > maxIdBytes)
        return std::nullopt;
    for (const QChar c : text) {
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7f)
            return std::nullopt;
    }
    return text.toLatin1();
}

QByteArray removeMessage(const QByteArray &id)
{
    QByteArray quoted;
    for (const char c : id) {
        if (c == '"' || c == '\\')
            quoted.append('\\');
        quoted.append(c);
    }
    return "remove: ID=\"" + quoted + "\"" + QByteArray(1, '\0');
}

void tagWindow(QWindow &window, const QByteArray &id)
{
    xcb_connection_t *c = XcbConnection::ofQt();
    if (!c)
        return;
    const xcb_atom_t startupId = atom(c, "_NET_STARTUP_ID");
    const xcb_atom_t utf8 = atom(c, "UTF8_STRING");
    if (startupId == XCB_ATOM_NONE || utf8 == XCB_ATOM_NONE)
        return;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()), startupId, utf8, 8,
                        uint32_t(id.size()), id.constData());
    xcb_flush(c);
}

bool complete(const QByteArray &id)
{
    XcbConnection connection;
    if (!connection.isOpen())
        return false;
    xcb_connection_t *c = connection.get();
    const xcb_atom_t begin = connection.atom("_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = connection.atom("_NET_STARTUP_INFO");
    // The pieces name a window of the sender's, so that listeners keep one message's pieces apart.
    const xcb_window_t sender = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, sender, connection.rootWindow(), -100, -100, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    const QByteArray message = removeMessage(id);
    for (qsizetype at = 0; at < message.size(); at += pieceBytes) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = sender;
        event.type = at == 0 ? begin : more;
        std::memcpy(event.data.data8, message.constData() + at, size_t(std::min(pieceBytes, message.size() - at)));
        xcb_send_event(c, 0, connection.rootWindow(), XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char *>(&event));
    }
    xcb_destroy_window(c, sender);
    const XcbReply<xcb_get_input_focus_reply_t> sync(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    return connection.isOpen();
}

} // namespace quillmark::X11StartupNotification
