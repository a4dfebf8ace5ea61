#include "App/Platform/Session/DesktopSession.h"

#include "tests/Support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace quillmark;
using Kind = DesktopSession::Kind;
using Desktop = DesktopSession::Desktop;

TEST(DesktopSessionTest, EveryFactOfTheSessionCounts)
{
    struct Case {
        const char *what;
        DesktopSession session;
        Kind kind;
    };
    const Case cases[] = {
        {"nothing told", {}, Kind::x11},
        {"the variables of an X11 login", {"x11", "", {}, "x11", false}, Kind::x11},
        {"XDG_SESSION_TYPE alone", {"wayland", "", {}, "", false}, Kind::wayland},
        {"WAYLAND_DISPLAY alone", {"", "wayland-0", {}, "", false}, Kind::wayland},
        // Started with only DISPLAY set, from a service or a script: XWayland still gives it away.
        {"only an XWayland display", {"", "", {}, "", true}, Kind::wayland},
        {"logind alone", {"", "", {}, "wayland", false}, Kind::wayland},
        {"logind over the variables of a nested compositor", {"wayland", "wayland-1", {}, "x11", false}, Kind::x11},
        {"XWayland over everything", {"x11", "", {}, "x11", true}, Kind::wayland},
        {"a text console's session, a variable set", {"", "wayland-0", {}, "tty", false}, Kind::wayland},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.session.kind(), c.kind);
    }
}

TEST(DesktopSessionTest, TheDesktopIsAnyOfXdgCurrentDesktop)
{
    struct Case {
        QStringList desktops;
        Desktop desktop;
    };
    const Case cases[] = {
        {{QStringLiteral("GNOME")}, Desktop::gnome},
        {{QStringLiteral("ubuntu"), QStringLiteral("GNOME")}, Desktop::gnome},
        {{QStringLiteral("KDE")}, Desktop::kde},
        {{QStringLiteral("sway")}, Desktop::other},
        {{QStringLiteral("Hyprland")}, Desktop::other},
        {{}, Desktop::other},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.desktops.join(u':').toStdString());
        DesktopSession session;
        session.currentDesktops = c.desktops;
        EXPECT_EQ(session.desktop(), c.desktop);
    }
}

TEST(DesktopSessionTest, OnlyX11AndGnomeGiveTheIslandTheKeyboard)
{
    struct Case {
        const char *what;
        DesktopSession session;
        bool takesKeyboard;
    };
    const Case cases[] = {
        {"X11, any desktop", {"x11", "", {QStringLiteral("KDE")}, "x11", false}, true},
        {"GNOME on Wayland", {"wayland", "wayland-0", {QStringLiteral("ubuntu"), QStringLiteral("GNOME")}, "", true}, true},
        {"Plasma on Wayland", {"wayland", "wayland-0", {QStringLiteral("KDE")}, "", true}, false},
        {"Sway", {"wayland", "wayland-1", {QStringLiteral("sway")}, "", true}, false},
        {"a compositor that names no desktop", {"", "", {}, "", true}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.session.islandTakesKeyboard(), c.takesKeyboard);
    }
}
