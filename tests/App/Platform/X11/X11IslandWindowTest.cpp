#include "App/Island/IslandPanel.h"
#include "App/Platform/KeyboardRequests.h"
#include "App/Platform/X11/X11FrontmostAppMonitor.h"
#include "App/Platform/X11/X11IslandShape.h"
#include "App/Platform/X11/X11IslandWindow.h"
#include "App/Platform/X11/X11KeyboardHandBack.h"
#include "App/Platform/X11/XcbConnection.h"

#include "tests/App/Support/IslandDesktop.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRasterWindow>
#include <QRegion>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <memory>

#include <signal.h>

using namespace quillmark;
using namespace quillmark::testsupport;

namespace {

constexpr int waitMs = 5000;
// How long to watch for something that must not happen.
constexpr int quietMs = 500;

// The island's frame on the 1280 × 800 test screen, and the island inside it.
const QRect frame{340, 0, 600, 300};
const QRectF island{250, 0, 100.5, 24.25};

class PressRecorder : public QRasterWindow
{
public:
    explicit PressRecorder(QColor colour) : m_colour(colour) {}
    int presses = 0;

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(QRect(QPoint(0, 0), size()), m_colour); }
    void mousePressEvent(QMouseEvent *) override { ++presses; }

private:
    QColor m_colour;
};

// Each test gets its own display and application.
class X11IslandWindowTest : public IslandDesktop
{
protected:
    void SetUp() override
    {
        IslandDesktop::SetUp();
        m_environment.set("XDG_DATA_HOME", m_dataHome.path().toLocal8Bit());
        m_environment.set("XDG_DATA_DIRS", m_dataHome.path().toLocal8Bit());
        m_islandWindow = std::make_unique<PressRecorder>(Qt::black);
        m_island = std::make_unique<X11IslandWindow>(m_islandWindow.get(), DesktopSession::Kind::x11);
        m_island->setFrame(frame);
        m_island->setInputRect(island);
        m_island->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_islandWindow.get(), generousWaitMs));
    }

    void TearDown() override
    {
        m_island.reset();
        m_islandWindow.reset();
        IslandDesktop::TearDown();
    }

    bool clickOn(const TestWindow &window)
    {
        return m_display.xdotool({"mousemove", "--sync", "--window", window.windowIdText(), "20", "20", "click", "1"})
            .has_value();
    }

    quint32 islandId() const { return quint32(m_islandWindow->winId()); }

    // The island window's bounding shape in device pixels; none when it is not shaped.
    std::optional<QRegion> boundingShape() const
    {
        XcbConnection x;
        xcb_connection_t *c = x.get();
        const XcbReply<xcb_shape_query_extents_reply_t> extents(
            xcb_shape_query_extents_reply(c, xcb_shape_query_extents(c, islandId()), nullptr));
        if (!extents || !extents->bounding_shaped)
            return std::nullopt;
        const XcbReply<xcb_shape_get_rectangles_reply_t> reply(xcb_shape_get_rectangles_reply(
            c, xcb_shape_get_rectangles(c, islandId(), XCB_SHAPE_SK_BOUNDING), nullptr));
        QRegion region;
        const xcb_rectangle_t *rectangles = xcb_shape_get_rectangles_rectangles(reply.get());
        for (int i = 0; reply && i < xcb_shape_get_rectangles_rectangles_length(reply.get()); ++i)
            region += QRect(rectangles[i].x, rectangles[i].y, rectangles[i].width, rectangles[i].height);
        return region;
    }

    // Position in the root's stacking order of the top-level window holding window.
    int stackingIndex(quint32 window) const
    {
        XcbConnection x;
        xcb_connection_t *c = x.get();
        for (;;) {
            const XcbReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
            if (!tree)
                return -1;
            if (tree->parent == x.rootWindow())
                break;
            window = tree->parent;
        }
        const XcbReply<xcb_query_tree_reply_t> root(
            xcb_query_tree_reply(c, xcb_query_tree(c, x.rootWindow()), nullptr));
        const xcb_window_t *children = xcb_query_tree_children(root.get());
        for (int i = 0; i < xcb_query_tree_children_length(root.get()); ++i) {
            if (children[i] == window)
                return i;
        }
        return -1;
    }

    QTemporaryDir m_dataHome;
    std::unique_ptr<PressRecorder> m_islandWindow;
    std::unique_ptr<X11IslandWindow> m_island;
};

} // namespace

TEST_F(X11IslandWindowTest, DeviceRectIsRoundedOutward)
{
    EXPECT_EQ(X11IslandShape::deviceRect({250, 0, 100.5, 24.25}, 1), QRect(250, 0, 101, 25));
    EXPECT_EQ(X11IslandShape::deviceRect({10.25, 0.5, 10, 10}, 2), QRect(20, 1, 21, 20));
    EXPECT_TRUE(X11IslandShape::deviceRect({}, 2).isEmpty());
}

TEST_F(X11IslandWindowTest, UnderXWaylandTheWindowCoversTheIslandAndItsOutlineOnly)
{
    QPainterPath ears; // the outline reaches past the input rect
    ears.addRect(186, 0, 78, 32);
    const QSize frame(480, 602);
    struct Case { QRectF input; QPainterPath outline; QRect expected; };
    for (const Case &c : {Case{{198, 0, 54, 32}, ears, {186, 0, 78, 32}},
                          Case{{10.5, 0.25, 20.25, 10}, {}, {10, 0, 21, 11}}, // whole pixels, outward
                          Case{{-5, 0, 500, 700}, {}, {0, 0, 480, 602}}, // never past the frame
                          Case{{}, {}, {0, 0, 1, 1}}}) { // a window is never empty
        SCOPED_TRACE(c.expected.x());
        EXPECT_EQ(X11IslandShape::coveredRect(c.input, c.outline, frame), c.expected);
    }
}

TEST_F(X11IslandWindowTest, PlacesAnUnmanagedWindowOnEveryDesktop)
{
    XcbConnection x;
    xcb_connection_t *c = x.get();
    const XcbReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, islandId()), nullptr));
    ASSERT_TRUE(geometry);
    EXPECT_EQ(QRect(geometry->x, geometry->y, geometry->width, geometry->height), frame);
    const XcbReply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, islandId()), nullptr));
    ASSERT_TRUE(attributes);
    EXPECT_TRUE(attributes->override_redirect);

    ASSERT_TRUE(m_display.xdotool({"set_desktop", "1"}));
    const auto viewable = [&] {
        const XcbReply<xcb_get_window_attributes_reply_t> later(
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, islandId()), nullptr));
        return later && later->map_state == XCB_MAP_STATE_VIEWABLE;
    };
    EXPECT_TRUE(holdsFor(viewable, quietMs));
}

TEST_F(X11IslandWindowTest, ClicksPassThroughEverywhereButTheIsland)
{
    PressRecorder below(Qt::white);
    below.setGeometry(0, 0, 1280, 800);
    below.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&below));
    m_island->raise();

    ASSERT_TRUE(click(frame.topLeft() + QPoint(100, 150)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return below.presses == 1; }, waitMs));
    EXPECT_EQ(m_islandWindow->presses, 0);

    // The island's last device pixel, rounded outward, still belongs to it.
    ASSERT_TRUE(click(frame.topLeft() + QPoint(350, 24)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_islandWindow->presses == 1; }, waitMs));
    EXPECT_EQ(below.presses, 1);

    // A new input rect moves the part that takes clicks.
    m_island->setInputRect({0, 0, 50, 50});
    ASSERT_TRUE(click(frame.topLeft() + QPoint(300, 10)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return below.presses == 2; }, waitMs));
}

TEST_F(X11IslandWindowTest, WithoutACompositorTheWindowShowsOnlyTheIslandsOutline)
{
    QPainterPath outline;
    outline.addRoundedRect(island, 10, 10);
    m_island->setOutline(outline);
    const auto showsOnlyTheOutline = [&] {
        const std::optional<QRegion> shape = boundingShape();
        return shape && shape->contains(QPoint(300, 12)) && !shape->contains(QPoint(251, 23))
            && !shape->contains(QPoint(200, 12)) && !shape->contains(QPoint(300, 150));
    };
    EXPECT_TRUE(QTest::qWaitFor(showsOnlyTheOutline, waitMs)) << "no compositor runs on the test display";

    // A compositor starts (takes the selection): the window is shown whole, transparent around
    // the island. It stops (its window goes): the outline again.
    XcbConnection compositor;
    xcb_connection_t *c = compositor.get();
    const xcb_window_t owner = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, owner, compositor.rootWindow(), 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_set_selection_owner(c, owner, compositor.atom("_NET_WM_CM_S0"), XCB_CURRENT_TIME);
    xcb_flush(c);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !boundingShape(); }, waitMs));
    xcb_destroy_window(c, owner);
    xcb_flush(c);
    EXPECT_TRUE(QTest::qWaitFor(showsOnlyTheOutline, waitMs));
}

TEST_F(X11IslandWindowTest, AClickOnTheIslandTakesNoFocus)
{
    TestWindow editor;
    ASSERT_TRUE(editor.open("Editor"));
    ASSERT_TRUE(activate(editor));
    m_island->raise();
    ASSERT_TRUE(click(frame.topLeft() + QPoint(300, 10)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_islandWindow->presses == 1; }, waitMs));
    EXPECT_TRUE(holdsFor([&] { return activeWindow() == editor.windowId() && !m_islandWindow->isActive(); }, quietMs));
    EXPECT_EQ(activeWindow(), editor.windowId());
    EXPECT_FALSE(m_islandWindow->isActive());
}

TEST_F(X11IslandWindowTest, TakingFocusThenEscapeThenReturningIt)
{
    TestWindow editor;
    ASSERT_TRUE(editor.open("Editor"));
    ASSERT_TRUE(activate(editor));
    QSignalSpy escape(m_island.get(), &IslandWindow::escapePressed);

    m_island->takeFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_islandWindow->isActive(); }, waitMs));
    ASSERT_TRUE(m_display.xdotool({"key", "shift+Escape"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return escape.size() == 1; }, waitMs));

    m_island->returnFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_islandWindow->isActive(); }, waitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return activeWindow() == editor.windowId(); }, waitMs));
}

// A window of ours opened as the island collapses (Insights, Settings, a report) gets the keyboard
// even when the window manager maps it only after the island's turn to hand the keyboard back, as
// on a loaded machine: the island asked for the window it came from, which then kept the keyboard.
TEST_F(X11IslandWindowTest, AWindowOfOursThatAskedForTheKeyboardIsNotPassedOverByTheHandBack)
{
    TestWindow editor;
    ASSERT_TRUE(editor.open("Editor"));
    ASSERT_TRUE(activate(editor));
    m_island->takeFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_islandWindow->isActive(); }, waitMs));

    // the requests to activate a window, as the window manager receives them
    XcbConnection watcher;
    xcb_connection_t *c = watcher.get();
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, watcher.rootWindow(), XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
    const xcb_atom_t activeWindowAtom = watcher.atom("_NET_ACTIVE_WINDOW");
    bool editorAskedFor = false;
    const auto editorNotAskedFor = [&] {
        while (XcbReply<xcb_generic_event_t> event{xcb_poll_for_event(c)}) {
            const auto *message = reinterpret_cast<const xcb_client_message_event_t *>(event.get());
            editorAskedFor |= (event->response_type & 0x7f) == XCB_CLIENT_MESSAGE && message->type == activeWindowAtom
                && message->window == editor.windowId();
        }
        return !editorAskedFor;
    };

    PressRecorder dashboard(Qt::white);
    dashboard.setGeometry(300, 400, 400, 300);
    {
        const auto windowManager = pid_t(m_display.windowManagerPid());
        ASSERT_GT(windowManager, 0);
        ASSERT_EQ(::kill(windowManager, SIGSTOP), 0);
        const auto resume = qScopeGuard([windowManager] { ::kill(windowManager, SIGCONT); });
        m_island->returnFocus();
        dashboard.show();
        KeyboardRequests::note();
        dashboard.requestActivate();
        EXPECT_TRUE(holdsFor(editorNotAskedFor, 3 * X11KeyboardHandBack::windowManagerTurnMs));
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return dashboard.isActive(); }, waitMs));
    EXPECT_TRUE(holdsFor([&] { return editorNotAskedFor() && activeWindow() == quint32(dashboard.winId()); }, quietMs));
}

TEST_F(X11IslandWindowTest, ReturningFocusToAClosedWindowGivesItToThePointer)
{
    TestWindow editor;
    ASSERT_TRUE(editor.open("Editor"));
    ASSERT_TRUE(activate(editor));
    m_island->takeFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_islandWindow->isActive(); }, waitMs));
    editor.close();
    m_island->returnFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_islandWindow->isActive(); }, waitMs));
}

TEST_F(X11IslandWindowTest, AClickOnAnotherWindowKeepsTheKeyboardThere)
{
    // The island took the keyboard from the editor; a click on the browser dismisses it, as the
    // panel does on a press outside, and the browser keeps the keyboard the click gave it.
    TestWindow editor;
    TestWindow browser;
    ASSERT_TRUE(editor.open("Editor"));
    ASSERT_TRUE(browser.open("Browser"));
    ASSERT_TRUE(m_display.xdotool({"windowmove", "--sync", editor.windowIdText(), "0", "400"}));
    ASSERT_TRUE(m_display.xdotool({"windowmove", "--sync", browser.windowIdText(), "700", "400"}));
    ASSERT_TRUE(activate(editor));
    m_island->raise();
    QObject::connect(m_island.get(), &IslandWindow::pressedOutside, m_island.get(), [this] {
        m_island->setWatchingPresses(false);
        m_island->returnFocus();
    });
    m_island->setWatchingPresses(true);
    m_island->takeFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_islandWindow->isActive(); }, waitMs));

    ASSERT_TRUE(clickOn(browser));
    EXPECT_TRUE(QTest::qWaitFor([&] { return activeWindow() == browser.windowId(); }, waitMs));
    EXPECT_TRUE(holdsFor([&] { return activeWindow() == browser.windowId(); }, quietMs));
    // Qt's xcb plugin lets a window go only once a short timer after the focus-out found no
    // focus-in following it: on a loaded machine, after the server moved the keyboard
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_islandWindow->isActive(); }, waitMs));
}

TEST_F(X11IslandWindowTest, PressesOutsideTheIslandAreSeenAndStillArrive)
{
    TestWindow editor;
    ASSERT_TRUE(editor.open("Editor"));
    PressRecorder dashboard(Qt::white);
    dashboard.setGeometry(300, 400, 400, 300);
    dashboard.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dashboard));
    m_island->raise();
    QSignalSpy outside(m_island.get(), &IslandWindow::pressedOutside);
    m_island->setWatchingPresses(true);

    ASSERT_TRUE(click(frame.topLeft() + QPoint(300, 10)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_islandWindow->presses == 1; }, waitMs));
    EXPECT_TRUE(holdsFor([&] { return outside.isEmpty(); }, quietMs)) << outside.size();

    // Another application's window: seen by the raw press on the root.
    ASSERT_TRUE(clickOn(editor));
    EXPECT_TRUE(QTest::qWaitFor([&] { return outside.size() >= 1; }, waitMs));

    // Our own other window: seen, and the click reaches it.
    const qsizetype before = outside.size();
    ASSERT_TRUE(click(dashboard.geometry().center()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return dashboard.presses == 1; }, waitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return outside.size() > before; }, waitMs));

    m_island->setWatchingPresses(false);
    const qsizetype watched = outside.size();
    ASSERT_TRUE(clickOn(editor));
    EXPECT_TRUE(holdsFor([&] { return outside.size() == watched; }, quietMs)) << outside.size();
}

TEST_F(X11IslandWindowTest, AnotherWindowComingForwardIsReportedAndRaisingPutsTheIslandOnTop)
{
    QSignalSpy foreground(m_island.get(), &IslandWindow::foregroundChanged);
    TestWindow editor;
    ASSERT_TRUE(editor.open("Editor"));
    ASSERT_TRUE(activate(editor));
    EXPECT_TRUE(QTest::qWaitFor([&] { return foreground.size() >= 1; }, waitMs));

    m_island->raise();
    EXPECT_TRUE(QTest::qWaitFor([&] { return stackingIndex(islandId()) > stackingIndex(editor.windowId()); }, waitMs));

    const qsizetype seen = foreground.size();
    ASSERT_TRUE(m_display.xdotool({"set_desktop", "2"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return foreground.size() > seen; }, waitMs));
}

TEST_F(X11IslandWindowTest, TrackingKeepsTheAppBeforeTheIslandTookFocus)
{
    TestWindow editor;
    ASSERT_TRUE(editor.open("Editor"));
    ASSERT_TRUE(activate(editor));
    X11FrontmostAppMonitor monitor;
    EXPECT_TRUE(QTest::qWaitFor([&] { return monitor.current().has_value(); }, waitMs));
    const auto before = monitor.current();
    QSignalSpy changes(&monitor, &FrontmostAppMonitor::frontmostAppChanged);

    m_island->takeFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_islandWindow->isActive(); }, waitMs));
    EXPECT_TRUE(holdsFor([&] { return changes.isEmpty(); }, X11FrontmostAppMonitor::noneSettleMs + quietMs));
    EXPECT_EQ(changes.size(), 0);
    EXPECT_EQ(monitor.current(), before);
}

TEST_F(X11IslandWindowTest, ARunningSessionRaisesTheIslandWhenAnotherWindowIsActivated)
{
    // openbox keeps its managed windows below unmanaged ones, so the window to come out above is
    // another unmanaged one, mapped after the island (as a menu or a notification would be).
    for (const bool running : {false, true}) {
        SCOPED_TRACE(running ? "session" : "no session");
        IslandPanel::Facts facts;
        facts.state.running = running;
        IslandPanel panel(*m_island, nullptr, [&] { return facts; });
        panel.install();
        PressRecorder popup(Qt::gray);
        popup.setFlags(Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint);
        popup.setGeometry(frame.left() + 200, 0, 200, 100);
        popup.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&popup));
        const quint32 popupId = quint32(popup.winId());
        EXPECT_TRUE(QTest::qWaitFor([&] { return stackingIndex(popupId) > stackingIndex(islandId()); }, waitMs));

        TestWindow editor;
        ASSERT_TRUE(editor.open("Editor"));
        ASSERT_TRUE(activate(editor));
        if (running) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return stackingIndex(islandId()) > stackingIndex(popupId); }, waitMs));
        } else {
            EXPECT_TRUE(holdsFor([&] { return stackingIndex(popupId) > stackingIndex(islandId()); }, quietMs));
        }
        EXPECT_EQ(activeWindow(), editor.windowId()) << "raising takes no focus";
    }
}

TEST_F(X11IslandWindowTest, UnderXWaylandLosingTheKeyboardDismisses)
{
    // Raw presses come only over X windows there, so the island also goes when it loses the keys.
    PressRecorder islandWindow(Qt::black);
    X11IslandWindow island(&islandWindow, DesktopSession::Kind::wayland);
    island.setFrame(frame);
    island.setInputRect(::island);
    island.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&islandWindow));
    TestWindow editor;
    ASSERT_TRUE(editor.open("Editor"));
    ASSERT_TRUE(activate(editor));

    QSignalSpy outside(&island, &IslandWindow::pressedOutside);
    island.setWatchingPresses(true);
    island.takeFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return islandWindow.isActive(); }, waitMs));
    EXPECT_EQ(outside.size(), 0);
    ASSERT_TRUE(activate(editor));
    EXPECT_TRUE(QTest::qWaitFor([&] { return outside.size() >= 1; }, waitMs));
}

TEST_F(X11IslandWindowTest, ALeftPressRetakesTheKeyboardWhileTheIslandHoldsIt)
{
    TestWindow editor;
    ASSERT_TRUE(editor.open("Editor"));
    m_island->takeFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_islandWindow->isActive(); }, waitMs));
    ASSERT_TRUE(activate(editor));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_islandWindow->isActive(); }, waitMs));

    ASSERT_TRUE(click(frame.topLeft() + QPoint(300, 10)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_islandWindow->isActive(); }, waitMs));

    // Once it gave the keyboard back, a press takes none.
    m_island->returnFocus();
    ASSERT_TRUE(activate(editor));
    ASSERT_TRUE(click(frame.topLeft() + QPoint(300, 10)));
    EXPECT_TRUE(holdsFor([&] { return activeWindow() == editor.windowId() && !m_islandWindow->isActive(); }, quietMs));
}
