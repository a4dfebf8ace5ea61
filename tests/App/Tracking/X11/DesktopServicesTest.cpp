#include "App/Tracking/DesktopServices.h"

#include "App/Platform/FrontmostAppMonitor.h"
#include "App/Platform/InputIdleSource.h"
#include "tests/App/Support/TestApplication.h"
#include "tests/App/Support/TestDisplay.h"
#include "tests/Support/QtPrinters.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quillmark;
using namespace quillmark::testsupport;

// An X display is up but nothing else answers: no session bus, no Wayland compositor. A Wayland
// session must not fall back to X, which would see only XWayland windows, and what tracking says
// must name what is missing on that desktop.
TEST(DesktopServicesTest, AWaylandSessionNeverFallsBackToXAndSaysWhatIsMissing)
{
    testApplication();
    TestDisplay display;
    ASSERT_TRUE(display.start(TestDisplay::WindowManager::openbox)) << display.errorString().toStdString();
    QTemporaryDir runtime;
    ScopedEnvironment environment;
    environment.set("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    environment.set("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + runtime.filePath(QStringLiteral("no-bus")).toLocal8Bit());

    {
        const DesktopSession x11;
        DesktopServices services(x11, 120);
        EXPECT_TRUE(services.frontmost().isAvailable());
        EXPECT_TRUE(services.input().isAvailable());
    }

    using Desktop = DesktopSession::Desktop;
    struct Case {
        const char *currentDesktop;
        Desktop desktop;
        const char *reasonNames;
    };
    for (const Case &c : {Case{"sway", Desktop::other, "X11 (Xorg) session"},
                          Case{"GNOME", Desktop::gnome, "GNOME Shell extension"},
                          Case{"KDE", Desktop::kde, "KWin"}}) {
        SCOPED_TRACE(c.currentDesktop);
        DesktopSession wayland;
        wayland.sessionTypeVariable = QStringLiteral("wayland");
        wayland.currentDesktops = {QString::fromLatin1(c.currentDesktop)};
        ASSERT_EQ(wayland.desktop(), c.desktop);
        DesktopServices services(wayland, 120);
        EXPECT_FALSE(services.frontmost().isAvailable());
        EXPECT_FALSE(services.input().isAvailable());
        EXPECT_TRUE(services.frontmost().unavailableReason().contains(QLatin1String(c.reasonNames)))
            << services.frontmost().unavailableReason().toStdString();
        if (c.desktop != Desktop::other) {
            EXPECT_FALSE(services.frontmost().unavailableReason().contains(QLatin1String("X11")))
                << "a desktop Quillmark covers is not sent to X11";
        }
    }
}
