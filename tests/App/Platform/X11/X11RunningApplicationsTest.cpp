#include "App/Platform/X11RunningApplications.h"

#include "App/Platform/X11FrontmostAppMonitor.h"
#include "tests/App/Support/AppsDesktop.h"
#include "tests/App/Support/TestApplication.h"
#include "tests/App/Support/TestWindow.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace quillmark;
using namespace quillmark::testsupport;

namespace {

std::string describe(const AppIdentity &app)
{
    return app.bundleId.value_or("-").toStdString() + " | " + app.name.value_or("-").toStdString() + " | "
        + (app.pid ? std::to_string(*app.pid) : "-");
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
