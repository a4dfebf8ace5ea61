#include "App/Platform/X11/X11FrontmostAppMonitor.h"

#include "App/Platform/X11/XcbConnection.h"
#include "tests/App/Support/AppsDesktop.h"
#include "tests/App/Support/ScopedEnvironment.h"
#include "tests/App/Support/TestApplication.h"
#include "tests/App/Support/TestDisplay.h"
#include "tests/App/Support/TestWindow.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileSystemWatcher>
#include <QSignalSpy>
#include <QTest>

#include <xcb/xcb.h>

using namespace quillmark;
using namespace quillmark::testsupport;

namespace {

// How long to watch for a change that must not come.
constexpr int quietMs = 1000;

std::string describe(const std::optional<AppIdentity> &app)
{
    if (!app)
        return "<none>";
    return app->bundleId.value_or("-").toStdString() + " | " + app->name.value_or("-").toStdString();
}

// Each test gets its own display; the fixture's applications folder holds org.example.Alpha
// (StartupWMClass=QuillmarkAlpha, Name[de]=Alfa) and org.example.Beta.
class X11FrontmostAppMonitorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testApplication();
        ASSERT_TRUE(m_desktop.start(TEST_DATA_DIR)) << m_desktop.error.toStdString();
        m_desktop.environment.set("LC_ALL", "de_DE.UTF-8");
    }

    TestWindow &open(TestWindow &window, const TestWindow::Options &options)
    {
        EXPECT_TRUE(window.open(options)) << "could not open " << options.wmClass.toStdString();
        return window;
    }

    bool activate(const TestWindow &window)
    {
        return m_desktop.display.activate(window.windowIdText());
    }

    // Writes _NET_ACTIVE_WINDOW as the window manager does, from the connection wm.
    static void setActiveWindow(XcbConnection &wm, quint32 window)
    {
        xcb_change_property(wm.get(), XCB_PROP_MODE_REPLACE, wm.rootWindow(), wm.atom("_NET_ACTIVE_WINDOW"),
                            XCB_ATOM_WINDOW, 32, 1, &window);
        // a round trip: the server has sent the PropertyNotify by the time it answers
        XcbReply<xcb_get_input_focus_reply_t>(xcb_get_input_focus_reply(wm.get(), xcb_get_input_focus(wm.get()), nullptr));
    }

    // Waits for the next change and gives the app it carried.
    static std::string nextChange(QSignalSpy &spy)
    {
        const qsizetype seen = spy.size();
        if (!spy.wait(10000) && spy.size() == seen)
            return "<no change>";
        return describe(spy.last().at(0).value<std::optional<AppIdentity>>());
    }

    AppsDesktop m_desktop;
};

} // namespace

TEST_F(X11FrontmostAppMonitorTest, SwitchingWindowsChangesTheFrontApp)
{
    TestWindow alpha, beta, secondAlpha;
    open(alpha, TestWindow::Options().withClass("QuillmarkAlpha").withInstance("alpha"));
    open(secondAlpha, TestWindow::Options().withClass("QuillmarkAlpha").withInstance("alpha"));
    open(beta, TestWindow::Options().withClass("Beta").withInstance("beta"));
    ASSERT_TRUE(activate(beta));

    X11FrontmostAppMonitor monitor;
    ASSERT_TRUE(monitor.isAvailable());
    EXPECT_EQ(describe(monitor.current()), "org.example.Beta | Beta") << "read at construction";
    QSignalSpy spy(&monitor, &FrontmostAppMonitor::frontmostAppChanged);

    ASSERT_TRUE(activate(alpha));
    EXPECT_EQ(nextChange(spy), "org.example.Alpha | Alfa");
    ASSERT_TRUE(monitor.current());
    EXPECT_EQ(monitor.current()->pid, alpha.pid());

    ASSERT_TRUE(activate(beta));
    EXPECT_EQ(nextChange(spy), "org.example.Beta | Beta") << "WM_CLASS matched the ID's last part";
    EXPECT_EQ(describe(monitor.current()), "org.example.Beta | Beta");

    // Focus moving between two windows of Alpha is no change.
    ASSERT_TRUE(activate(secondAlpha));
    EXPECT_EQ(nextChange(spy), "org.example.Alpha | Alfa");
    const qsizetype changes = spy.size();
    ASSERT_TRUE(activate(alpha));
    EXPECT_FALSE(spy.wait(quietMs));
    EXPECT_EQ(spy.size(), changes);
    EXPECT_EQ(monitor.current()->pid, alpha.pid());
}

// openbox clears _NET_ACTIVE_WINDOW for a moment between two windows; that moment is no change.
// The test writes the property itself, as openbox does, from this process, and gives the monitor
// a settle time far beyond any stall of a loaded machine: with 150 ms, a stall between the two
// writes could let "no window" settle without any fault.
TEST_F(X11FrontmostAppMonitorTest, NoWindowBetweenTwoWindowsIsNoChange)
{
    TestWindow alpha, beta;
    open(alpha, TestWindow::Options().withClass("QuillmarkAlpha"));
    open(beta, TestWindow::Options().withClass("Beta"));
    ASSERT_TRUE(activate(beta));

    XcbConnection wm;
    ASSERT_TRUE(wm.isOpen());

    constexpr int settleMs = 3000;
    X11FrontmostAppMonitor monitor({}, DesktopEntryIndex::applicationDirs(), settleMs);
    QSignalSpy spy(&monitor, &FrontmostAppMonitor::frontmostAppChanged);
    std::vector<std::string> expected;
    for (int i = 0; i < 3; ++i) {
        for (TestWindow *window : {&alpha, &beta}) {
            setActiveWindow(wm, XCB_WINDOW_NONE);
            // lets the monitor read "no window" and start settling
            QTest::qWait(10);
            setActiveWindow(wm, window->windowId());
            expected.push_back(window == &alpha ? "org.example.Alpha | Alfa" : "org.example.Beta | Beta");
            ASSERT_EQ(nextChange(spy), expected.back());
        }
    }
    // A "no window" taken as a change would come one settle time after the last write.
    EXPECT_FALSE(spy.wait(settleMs + quietMs));
    std::vector<std::string> seen;
    for (const QList<QVariant> &arguments : spy)
        seen.push_back(describe(arguments.at(0).value<std::optional<AppIdentity>>()));
    EXPECT_EQ(seen, expected);
}

// What was read about a window is kept while it is behind, but not past its being hidden: a window
// manager that names a hidden window as active has no application in front.
TEST_F(X11FrontmostAppMonitorTest, AWindowHiddenWhileBehindIsReadAgain)
{
    TestWindow alpha, beta;
    open(alpha, TestWindow::Options().withClass("QuillmarkAlpha"));
    open(beta, TestWindow::Options().withClass("Beta"));
    ASSERT_TRUE(activate(alpha));

    X11FrontmostAppMonitor monitor;
    ASSERT_EQ(describe(monitor.current()), "org.example.Alpha | Alfa") << "read at construction";
    QSignalSpy spy(&monitor, &FrontmostAppMonitor::frontmostAppChanged);
    ASSERT_TRUE(activate(beta));
    ASSERT_EQ(nextChange(spy), "org.example.Beta | Beta");

    XcbConnection wm;
    ASSERT_TRUE(wm.isOpen());
    xcb_unmap_window(wm.get(), alpha.windowId());
    setActiveWindow(wm, alpha.windowId());
    EXPECT_EQ(nextChange(spy), "<none>");
}

TEST_F(X11FrontmostAppMonitorTest, OwnWindowsAreNotActivity)
{
    TestWindow alpha, beta, own;
    open(alpha, TestWindow::Options().withClass("QuillmarkAlpha"));
    open(beta, TestWindow::Options().withClass("Beta"));
    open(own, TestWindow::Options().withClass("Beta").withNetWmPid(QCoreApplication::applicationPid()));

    X11FrontmostAppMonitor monitor;
    QSignalSpy spy(&monitor, &FrontmostAppMonitor::frontmostAppChanged);
    ASSERT_TRUE(activate(alpha));
    if (describe(monitor.current()) != "org.example.Alpha | Alfa") {
        ASSERT_EQ(nextChange(spy), "org.example.Alpha | Alfa");
    }
    spy.clear();

    ASSERT_TRUE(activate(own));
    EXPECT_FALSE(spy.wait(quietMs)) << "our own window showed up as a change";
    EXPECT_EQ(describe(monitor.current()), "org.example.Alpha | Alfa");
    ASSERT_TRUE(activate(beta));
    EXPECT_EQ(nextChange(spy), "org.example.Beta | Beta");
}

TEST_F(X11FrontmostAppMonitorTest, OwnerComesFromXResourceWithoutNetWmPid)
{
    TestWindow alpha, beta;
    open(alpha, TestWindow::Options().withClass("QuillmarkAlpha").withNetWmPid(0));
    open(beta, TestWindow::Options().withClass("Beta"));
    ASSERT_TRUE(activate(beta));

    X11FrontmostAppMonitor monitor;
    QSignalSpy spy(&monitor, &FrontmostAppMonitor::frontmostAppChanged);
    ASSERT_TRUE(activate(alpha));
    EXPECT_EQ(nextChange(spy), "org.example.Alpha | Alfa");
    ASSERT_TRUE(monitor.current());
    EXPECT_EQ(monitor.current()->pid, alpha.pid());
}

TEST_F(X11FrontmostAppMonitorTest, GtkApplicationIdAndUnknownWindows)
{
    TestWindow gtk, stranger;
    open(gtk, TestWindow::Options().withClass("Whatever").withGtkApplicationId("org.example.Beta"));
    open(stranger, TestWindow::Options().withClass("Stranger").withInstance("stranger"));

    X11FrontmostAppMonitor monitor;
    QSignalSpy spy(&monitor, &FrontmostAppMonitor::frontmostAppChanged);
    ASSERT_TRUE(activate(gtk));
    if (describe(monitor.current()) != "org.example.Beta | Beta") {
        EXPECT_EQ(nextChange(spy), "org.example.Beta | Beta");
    }
    ASSERT_TRUE(activate(stranger));
    EXPECT_EQ(nextChange(spy), "wm-class/stranger/Stranger | Stranger") << "an app without a desktop entry is named by its class";
}

TEST_F(X11FrontmostAppMonitorTest, ClosingTheLastWindowLeavesNoFrontApp)
{
    TestWindow alpha;
    open(alpha, TestWindow::Options().withClass("QuillmarkAlpha"));
    ASSERT_TRUE(activate(alpha));

    X11FrontmostAppMonitor monitor;
    QSignalSpy spy(&monitor, &FrontmostAppMonitor::frontmostAppChanged);
    EXPECT_EQ(describe(monitor.current()), "org.example.Alpha | Alfa") << "read at construction";

    alpha.close();
    EXPECT_EQ(nextChange(spy), "<none>");
    EXPECT_FALSE(monitor.current());
}

TEST_F(X11FrontmostAppMonitorTest, AppsInstalledLaterAreFound)
{
    QDir(m_desktop.dataHome.path()).mkpath("applications");
    TestWindow gamma, alpha;
    open(gamma, TestWindow::Options().withClass("Gamma"));
    open(alpha, TestWindow::Options().withClass("QuillmarkAlpha"));
    ASSERT_TRUE(activate(gamma));

    // Gamma is named once without its entry, so a name kept from then would be stale.
    X11FrontmostAppMonitor monitor;
    ASSERT_EQ(describe(monitor.current()), "wm-class/quillmark-test-window/Gamma | Gamma");
    QSignalSpy spy(&monitor, &FrontmostAppMonitor::frontmostAppChanged);
    ASSERT_TRUE(activate(alpha));
    ASSERT_EQ(nextChange(spy), "org.example.Alpha | Alfa");
    // A watcher of our own on the same folder: inotify tells every watcher at once, so once it has
    // heard of the new file the monitor's watcher has too.
    QFileSystemWatcher folder({m_desktop.dataHome.filePath("applications")});
    QSignalSpy folderChanged(&folder, &QFileSystemWatcher::directoryChanged);
    QFile entry(m_desktop.dataHome.filePath("applications/gamma.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.write("[Desktop Entry]\nType=Application\nName=Gamma\nExec=gamma\n");
    entry.close();
    ASSERT_TRUE(folderChanged.wait(10000));
    QCoreApplication::processEvents();

    ASSERT_TRUE(activate(gamma));
    EXPECT_EQ(nextChange(spy), "gamma | Gamma");
}
