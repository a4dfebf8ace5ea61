#include "App/Platform/X11/X11RunningApplications.h"

#include "App/Platform/X11/X11FrontmostAppMonitor.h"
#include "tests/App/Support/AppsDesktop.h"
#include "tests/App/Support/TestApplication.h"
#include "tests/App/Support/TestWindow.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <xcb/res.h>
#include <xcb/xcb.h>

#include <cstdlib>

using namespace quillmark;
using namespace quillmark::testsupport;

namespace {

std::string describe(const AppIdentity &app)
{
    return app.bundleId.value_or("-").toStdString() + " | " + app.name.value_or("-").toStdString() + " | "
        + (app.pid ? std::to_string(*app.pid) : "-");
}

/** The X server's clients as X-Resource counts them, asked on a connection of its own (counted too). */
int clientCount()
{
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    xcb_res_query_clients_reply_t *reply = xcb_res_query_clients_reply(c, xcb_res_query_clients(c), nullptr);
    const int count = reply ? int(reply->num_clients) : -1;
    std::free(reply);
    xcb_disconnect(c);
    return count;
}

} // namespace

// The fixture's applications folder holds org.example.Alpha (StartupWMClass=QuillmarkAlpha) and
// org.example.Beta. Every way of naming a window is covered, the X-Resource fallback included.
TEST(X11RunningApplicationsTest, NamesEveryWindowAsTheFrontAppMonitorDoes)
{
    testApplication();
    AppsDesktop desktop;
    ASSERT_TRUE(desktop.start(TEST_DATA_DIR)) << desktop.error.toStdString();
    desktop.environment.set("LC_ALL", "de_DE.UTF-8");

    TestWindow byClass, withoutNetWmPid, byGtkId, stranger;
    ASSERT_TRUE(byClass.open("QuillmarkAlpha"));
    ASSERT_TRUE(withoutNetWmPid.open(TestWindow::Options().withClass("Beta").withNetWmPid(0)));
    ASSERT_TRUE(byGtkId.open(TestWindow::Options().withClass("Whatever").withGtkApplicationId("org.example.Beta")));
    ASSERT_TRUE(stranger.open("Stranger"));

    X11RunningApplications running;
    QList<AppIdentity> apps;
    // a window is mapped before the window manager lists it in _NET_CLIENT_LIST
    EXPECT_TRUE(QTest::qWaitFor([&] { return (apps = running.applications()).size() == 4; }));
    X11FrontmostAppMonitor monitor;
    for (const TestWindow *window : {&byClass, &withoutNetWmPid, &byGtkId, &stranger}) {
        SCOPED_TRACE(window->windowIdText().toStdString());
        ASSERT_TRUE(desktop.display.activate(window->windowIdText()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return monitor.current() && monitor.current()->pid == window->pid(); }))
            << "the front app's process is known for every window";
        const auto listed = std::find_if(apps.begin(), apps.end(),
                                         [&](const AppIdentity &app) { return app.pid == window->pid(); });
        ASSERT_NE(listed, apps.end());
        EXPECT_EQ(describe(*listed), describe(*monitor.current()));
    }
}

// A panel, the desktop, a window kept off the taskbar or one of our own is no app a user works in,
// also without a desktop entry: only other programs' windows a taskbar shows are listed.
TEST(X11RunningApplicationsTest, ListsOnlyWindowsATaskbarShows)
{
    testApplication();
    AppsDesktop desktop;
    ASSERT_TRUE(desktop.start(TEST_DATA_DIR)) << desktop.error.toStdString();

    TestWindow panel, desk, hidden, ours, tool;
    ASSERT_TRUE(panel.open(TestWindow::Options().withClass("Panel").withWindowType("_NET_WM_WINDOW_TYPE_DOCK")));
    ASSERT_TRUE(desk.open(TestWindow::Options().withClass("Desk").withWindowType("_NET_WM_WINDOW_TYPE_DESKTOP")));
    ASSERT_TRUE(hidden.open(TestWindow::Options().withClass("Hidden").withState("_NET_WM_STATE_SKIP_TASKBAR")));
    ASSERT_TRUE(ours.open(TestWindow::Options().withClass("Ours").withNetWmPid(QCoreApplication::applicationPid())));
    // Mapped last, so the window manager has listed the others once it lists this one.
    ASSERT_TRUE(tool.open(TestWindow::Options().withClass("Tool").withInstance("tool")));

    X11RunningApplications running;
    QList<AppIdentity> apps;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        apps = running.applications();
        return std::any_of(apps.begin(), apps.end(), [&](const AppIdentity &app) { return app.pid == tool.pid(); });
    }));
    std::vector<std::string> listed;
    for (const AppIdentity &app : apps)
        listed.push_back(describe(app));
    EXPECT_EQ(listed, std::vector<std::string>{describe(AppIdentity{QStringLiteral("wm-class/tool/Tool"), QStringLiteral("Tool"), tool.pid()})});
}

// Made at start, the list kept the island's first frame waiting for its connection's round trips:
// it connects when first asked, and still lists what runs then.
TEST(X11RunningApplicationsTest, ConnectsToTheDisplayWhenFirstAsked)
{
    testApplication();
    AppsDesktop desktop;
    ASSERT_TRUE(desktop.start(TEST_DATA_DIR)) << desktop.error.toStdString();
    TestWindow window;
    ASSERT_TRUE(window.open("QuillmarkAlpha"));
    const int before = clientCount();
    ASSERT_GT(before, 0);

    X11RunningApplications running;
    EXPECT_EQ(clientCount(), before) << "no connection of its own before the first call";
    EXPECT_TRUE(QTest::qWaitFor([&] {
        const QList<AppIdentity> apps = running.applications();
        return std::any_of(apps.begin(), apps.end(), [&](const AppIdentity &app) { return app.pid == window.pid(); });
    }));
    EXPECT_EQ(clientCount(), before + 1);
}
