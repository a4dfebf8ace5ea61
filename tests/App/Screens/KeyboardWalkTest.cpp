// Every window by keyboard alone: Tab from its first control round to it again, over the demo
// history, and check what a user sees and hears at each stop.
#include "App/Shared/Keyboard/KeyboardFocus.h"
#include "FocusKit/Facade/AppDatabase.h"
#include "tests/App/Support/KeyboardWalk.h"
#include "tests/App/Support/ScopedEnvironment.h"
#include "tests/App/Support/TestQuick.h"
#include "tests/Demo/DemoDatabase.h"
#include "tests/Screens/ScreenRegistry.h"
#include "tests/Support/QtPrinters.h"

#include <QAccessible>
#include <QHash>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

using namespace quillmark;

namespace {

// the windows of the dashboards (the compact one holds the cargo), the cargo card on a full day,
// the goals, settings, onboarding, the start-up window and the consent prompt
const char *const walkedScreens[] = {
    "dashboard", "dashboard-expanded", "compact-dashboard", "cargo-full-day", "cargo-narrow-full-day", "goals",
    "goal-editor-new", "goal-editor-stored", "goal-add-app", "goal-add-website", "settings-general-dark",
    "settings-privacy-light", "settings-appearance-dark",
    "settings-notifications-light", "settings-about-light", "onboarding-welcome", "onboarding-tracking-off",
    "onboarding-browsers", "onboarding-extras-authorised", "onboarding-first-goal-chosen",
    "onboarding-first-goal-picker", "startup-error", "browser-consent",
};

class KeyboardWalkTest : public ::testing::Test
{
protected:
    KeyboardWalkTest()
    {
        testsupport::testQmlEngine();
        QAccessible::setActive(true);
        environment.set("XDG_DATA_HOME", home.filePath(u"data"_s).toUtf8());
        environment.set("XDG_CONFIG_HOME", home.filePath(u"config"_s).toUtf8());
        const focuskit::DatabaseLocation location = focuskit::DatabaseLocation::production();
        demo::writeDemoDatabase(location);
        database = std::make_unique<focuskit::AppDatabase>(location, [] { return demo::demoNow(); });
        context = std::make_unique<screens::ScreenContext>(testsupport::testQmlEngine(), *database, demo::demoCalendar());
    }

    QTemporaryDir home;
    testsupport::ScopedEnvironment environment;
    /** The demo history, and the screens over it. */
    std::unique_ptr<focuskit::AppDatabase> database;
    std::unique_ptr<screens::ScreenContext> context;
};

// the dashboards and the cargo card in both layouts, on a day with many cubes
const char *const readingOrderScreens[] = {
    "dashboard", "dashboard-expanded", "compact-dashboard", "cargo-today", "cargo-full-day", "cargo-narrow-full-day",
};

const screens::Screen *screenNamed(const char *name)
{
    for (const screens::Screen &screen : screens::registeredScreens()) {
        if (qstrcmp(screen.name, name) == 0)
            return &screen;
    }
    return nullptr;
}

/** The outermost scrolling view the item sits in; null when none. */
const QQuickItem *outermostScroller(const QQuickItem &item)
{
    const QQuickItem *outermost = nullptr;
    for (const QQuickItem *view = item.parentItem(); view; view = view->parentItem()) {
        if (view->inherits("QQuickFlickable"))
            outermost = view;
    }
    return outermost;
}

/** Where the item sits in its window with every view around it scrolled to its start. */
QRectF unscrolledRect(const QQuickItem &item)
{
    QRectF rect = item.mapRectToScene(item.boundingRect());
    for (const QQuickItem *view = item.parentItem(); view; view = view->parentItem()) {
        if (view->inherits("QQuickFlickable"))
            rect.translate(view->property("contentX").toReal(), view->property("contentY").toReal());
    }
    return rect;
}

/** One Tab stop as the reading order sees it. */
struct ReadStop
{
    QString name;
    /** Its place in its scrolling view's content, or in the window when it is in none. */
    QRectF rect;
    /** The view and its place in the window; the stop itself when it is in none. */
    const QQuickItem *scroller = nullptr;
    QRectF scrollerRect;
    /** The day's cubes go in the order they were loaded, as their names tell. */
    bool isCube = false;
};

ReadStop readStop(QQuickItem &stop)
{
    ReadStop read{testsupport::accessibleName(stop), unscrolledRect(stop), outermostScroller(stop), {}, false};
    read.scrollerRect = read.scroller ? read.scroller->mapRectToScene(read.scroller->boundingRect()) : read.rect;
    for (const QQuickItem *above = stop.parentItem(); above && !read.isCube; above = above->parentItem())
        read.isCube = QString::fromLatin1(above->metaObject()->className()).startsWith(u"CargoShipScene");
    return read;
}

/** Whether `next` may follow `previous`: on along a line or down, or up only into a column to its
    right (a pixel of rounding either way). Stops in different views compare as their views. */
bool readsAfter(const ReadStop &previous, const ReadStop &next)
{
    if (previous.isCube && next.isCube)
        return true;
    const bool sameView = previous.scroller == next.scroller;
    const QRectF &from = sameView ? previous.rect : previous.scrollerRect;
    const QRectF &to = sameView ? next.rect : next.scrollerRect;
    return to.top() >= from.top() - 1 || to.left() >= from.right() - 1;
}

/** A registered screen, opened, painted and active; window() is null when it could not be. */
class OpenedScreen
{
public:
    OpenedScreen(screens::ScreenContext &context, const char *name)
    {
        const screens::Screen *screen = screenNamed(name);
        if (!screen)
            return;
        m_handle = screen->open(context);
        if (!m_handle)
            return;
        testsupport::renderWindow(m_handle->window());
        m_handle->window().requestActivate();
        if (!QTest::qWaitForWindowActive(&m_handle->window()))
            m_handle.reset();
    }

    [[nodiscard]] QQuickWindow *window() { return m_handle ? &m_handle->window() : nullptr; }

private:
    std::unique_ptr<QuickWindowHandle> m_handle;
};

TEST_F(KeyboardWalkTest, EveryTabStopIsScrolledIntoViewAndNoTwoShareAName)
{
    for (const char *name : walkedScreens) {
        SCOPED_TRACE(name);
        OpenedScreen screen(*context, name);
        ASSERT_TRUE(screen.window());
        QQuickWindow &window = *screen.window();

        QHash<QString, int> named;
        const QList<QQuickItem *> stops = testsupport::tabStops(window, [&](QQuickItem &stop) {
            const QString spoken = testsupport::accessibleName(stop);
            SCOPED_TRACE(testing::Message() << stop.metaObject()->className() << " \"" << spoken.toStdString() << '"');
            EXPECT_TRUE(stop.isVisible());
            EXPECT_TRUE(testsupport::shownWhole(stop));
            // Qt 6.4 gives a button its text as name only once a screen reader is attached;
            // unnamed stops are the accessibility audit's to judge
            if (!spoken.isEmpty())
                named[spoken] += 1;
        });
        EXPECT_GT(stops.size(), 1);
        for (auto it = named.cbegin(); it != named.cend(); ++it)
            EXPECT_EQ(it.value(), 1) << '"' << it.key().toStdString() << "\" names several controls";
    }
}

// Tab reads as the eye does: on along a line, then down; up again only into a column to the
// right of the control it leaves.
TEST_F(KeyboardWalkTest, TabFollowsTheReadingOrder)
{
    for (const char *name : readingOrderScreens) {
        SCOPED_TRACE(name);
        OpenedScreen screen(*context, name);
        ASSERT_TRUE(screen.window());
        std::vector<ReadStop> read;
        const QList<QQuickItem *> stops = testsupport::tabStops(*screen.window(), [&](QQuickItem &stop) {
            read.push_back(readStop(stop));
        });
        // the walk goes round from wherever the window put the keyboard: read from its first stop
        const auto first = std::find(stops.cbegin(), stops.cend(), KeyboardFocus::firstTabStop(screen.window()->contentItem()));
        ASSERT_NE(first, stops.cend());
        std::rotate(read.begin(), read.begin() + (first - stops.cbegin()), read.end());
        for (std::size_t i = 1; i < read.size(); ++i) {
            EXPECT_TRUE(readsAfter(read[i - 1], read[i]))
                << '"' << read[i].name.toStdString() << "\" comes after \"" << read[i - 1].name.toStdString()
                << "\", above it and not to its right";
        }
        EXPECT_GT(stops.size(), 2);
    }
}

/** Presses Tab until the control named `name` has the keyboard; null when Tab never got there. */
QQuickItem *tabTo(QQuickWindow &window, const QString &name)
{
    for (int press = 0; press < 200; ++press) {
        QTest::keyClick(&window, Qt::Key_Tab);
        if (QQuickItem *focus = window.activeFocusItem(); focus && testsupport::accessibleName(*focus) == name)
            return focus;
    }
    return nullptr;
}

// Page Up/Down, Home, End and the arrows scroll both dashboards from whichever control inside
// them has the keyboard; the keyboard stays on it.
TEST_F(KeyboardWalkTest, TheDashboardsScrollByKeyboard)
{
    for (const auto &[name, scrollerName] : {std::pair{"dashboard", "dashboardScroller"}, std::pair{"compact-dashboard", "compactScroller"}}) {
        SCOPED_TRACE(name);
        OpenedScreen screen(*context, name);
        ASSERT_TRUE(screen.window());
        QQuickWindow &window = *screen.window();
        auto *scroller = window.contentItem()->findChild<QQuickItem *>(QString::fromLatin1(scrollerName));
        ASSERT_TRUE(scroller);
        QQuickItem *inside = KeyboardFocus::firstTabStop(scroller);
        ASSERT_TRUE(inside);
        inside->forceActiveFocus(Qt::TabFocusReason);
        const auto contentY = [&] { return scroller->property("contentY").toReal(); };
        const qreal bottom = scroller->property("contentHeight").toReal() - scroller->height();
        ASSERT_GT(bottom, 100) << "too short to scroll";
        QTest::keyClick(&window, Qt::Key_Home);
        EXPECT_NEAR(contentY(), 0, 1);
        QTest::keyClick(&window, Qt::Key_Down);
        const qreal down = contentY();
        EXPECT_GT(down, 0);
        QTest::keyClick(&window, Qt::Key_PageDown);
        EXPECT_GT(contentY(), down);
        QTest::keyClick(&window, Qt::Key_End);
        EXPECT_NEAR(contentY(), bottom, 1);
        QTest::keyClick(&window, Qt::Key_Up);
        const qreal up = contentY();
        EXPECT_LT(up, bottom);
        QTest::keyClick(&window, Qt::Key_PageUp);
        EXPECT_LT(contentY(), up);
        EXPECT_EQ(window.activeFocusItem(), inside);
    }
}

// The cargo days of the compact dashboard by keyboard alone: back a day and another, "Today",
// back and forward to today again, and a cube of today opens its session; the keyboard stays on
// a control the user sees as the day controls come and go.
TEST_F(KeyboardWalkTest, TheCargoDaysByKeyboardAlone)
{
    OpenedScreen screen(*context, "compact-dashboard");
    ASSERT_TRUE(screen.window());
    QQuickWindow &window = *screen.window();
    auto *cargo = window.contentItem()->findChild<QQuickItem *>(QStringLiteral("cargo"));
    ASSERT_TRUE(cargo);
    auto *date = cargo->findChild<QQuickItem *>(QStringLiteral("dateButton"));
    ASSERT_TRUE(date);
    const QString today = testsupport::accessibleName(*date);

    QQuickItem *previousDay = tabTo(window, QStringLiteral("Previous day"));
    ASSERT_TRUE(previousDay);
    QTest::keyClick(&window, Qt::Key_Return);
    const QString yesterday = testsupport::accessibleName(*date);
    EXPECT_NE(yesterday, today);
    QTest::keyClick(&window, Qt::Key_Space);
    EXPECT_NE(testsupport::accessibleName(*date), yesterday);
    EXPECT_EQ(window.activeFocusItem(), previousDay);

    // "Today" came before it, in reading order
    QTest::keyClick(&window, Qt::Key_Backtab);
    EXPECT_EQ(window.activeFocusItem(), cargo->findChild<QQuickItem *>(QStringLiteral("showToday")));
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(testsupport::accessibleName(*date), today);
    ASSERT_TRUE(window.activeFocusItem());
    EXPECT_EQ(window.activeFocusItem(), previousDay) << "the keyboard goes on as Today hides under it";

    // forward again to today, where "Next day" gives way
    QTest::keyClick(&window, Qt::Key_Return);
    QQuickItem *nextDay = cargo->findChild<QQuickItem *>(QStringLiteral("nextDay"));
    for (int press = 0; press < 3 && window.activeFocusItem() != nextDay; ++press)
        QTest::keyClick(&window, Qt::Key_Tab);
    ASSERT_EQ(window.activeFocusItem(), nextDay);
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(testsupport::accessibleName(*date), today);
    EXPECT_EQ(window.activeFocusItem(), previousDay) << "the keyboard goes to the other day control as Next day gives way";

    QSignalSpy opened(cargo, SIGNAL(openSession(QString)));
    QQuickItem *cube = nullptr;
    for (int press = 0; press < 20 && !cube; ++press) {
        QTest::keyClick(&window, Qt::Key_Tab);
        QQuickItem *focus = window.activeFocusItem();
        if (focus && focus->property("sessionId").isValid())
            cube = focus;
    }
    ASSERT_TRUE(cube) << "no cube of today took the keyboard";
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.at(0).at(0).toString(), cube->property("sessionId").toString());
}

} // namespace
