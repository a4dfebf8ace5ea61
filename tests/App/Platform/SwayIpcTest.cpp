#include "App/Platform/Wayland/Wlroots/SwayIpc.h"

#include "tests/Support/QtPrinters.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace quillmark;
using FocusedWindow = SwayIpc::FocusedWindow;

namespace {

// A get_tree reply cut to what matters: an output with a workspace holding a native window and a
// floating XWayland one; `focus` names the node with the focus.
QJsonObject tree(const char *focus)
{
    const QByteArray json = QByteArray(R"({"type": "root", "focused": false, "nodes": [
        {"type": "output", "name": "HEADLESS-1", "focused": false, "nodes": [
            {"type": "workspace", "name": "1", "focused": %WS%, "nodes": [
                {"type": "con", "app_id": "foot", "pid": 41, "focused": %FOOT%, "nodes": []}],
             "floating_nodes": [
                {"type": "floating_con", "app_id": null, "pid": 42, "focused": %XTERM%,
                 "window_properties": {"class": "XTerm", "instance": "xterm", "title": "~"}, "nodes": []}]}]}]})")
                               .replace("%WS%", qstrcmp(focus, "workspace") == 0 ? "true" : "false")
                               .replace("%FOOT%", qstrcmp(focus, "foot") == 0 ? "true" : "false")
                               .replace("%XTERM%", qstrcmp(focus, "xterm") == 0 ? "true" : "false");
    return QJsonDocument::fromJson(json).object();
}

} // namespace

TEST(SwayIpcTest, TheFocusedWindowAnywhereInTheTree)
{
    struct Case {
        const char *focus;
        std::optional<FocusedWindow> expected;
    };
    for (const Case &c : {Case{"foot", FocusedWindow{41, QStringLiteral("foot"), {}, {}}},
                          Case{"xterm", FocusedWindow{42, {}, QStringLiteral("xterm"), QStringLiteral("XTerm")}},
                          Case{"workspace", std::nullopt}, // an empty workspace is no window
                          Case{"nothing", std::nullopt}}) {
        SCOPED_TRACE(c.focus);
        const QJsonObject reply = tree(c.focus);
        ASSERT_FALSE(reply.isEmpty());
        EXPECT_EQ(SwayIpc::focusedWindow(reply), c.expected);
    }
}

TEST(SwayIpcTest, NoSwayIsNoAnswer)
{
    EXPECT_EQ(SwayIpc::readFocusedWindow(QStringLiteral("/nonexistent/sway-ipc.sock"), 100), std::nullopt);
}
