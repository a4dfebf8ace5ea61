#include "App/Dashboard/DashboardPresenter.h"
#include "App/Shell/Models/DashboardModel.h"
#include "App/Main/QuickWindowFactory.h"
#include "App/Shared/Accessibility/Accessibility.h"
#include "FocusKit/Storage/Sqlite/Connection.h"
#include "tests/App/Support/DashboardLoads.h"
#include "tests/App/Support/TestQuick.h"
#include "tests/App/Support/Waits.h"
#include "tests/FocusKit/Analytics/AnalyticsDatabase.h"
#include "tests/Support/QtPrinters.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using namespace quillmark;

namespace {

class DashboardWindowsTest : public focuskit::testing::AnalyticsDatabase
{
protected:
    DashboardWindowsTest() { testsupport::testQmlEngine(); }

    void breakReads()
    {
        database.write([](focuskit::Connection &db) { db.execute(QStringLiteral("ALTER TABLE goal RENAME TO goal_away")); });
    }
    void mendReads()
    {
        database.write([](focuskit::Connection &db) { db.execute(QStringLiteral("ALTER TABLE goal_away RENAME TO goal")); });
    }

    static bool shows(QQuickWindow &window, const char *name)
    {
        auto *item = window.contentItem()->findChild<QQuickItem *>(QString::fromLatin1(name));
        return item && item->isVisible() && item->height() > 0;
    }

    /** The items Tab stops at in the window, in order, as Qt Quick's focus chain gives them. */
    static QList<QQuickItem *> focusChain(QQuickWindow &window)
    {
        QList<QQuickItem *> chain;
        QQuickItem *root = window.contentItem();
        for (QQuickItem *item = root->nextItemInFocusChain(true); item && item != root && !chain.contains(item);
             item = item->nextItemInFocusChain(true))
            chain.append(item);
        return chain;
    }

    QuickWindowFactory factory{testsupport::testQmlEngine(), focuskit::systemNow};
};

} // namespace

TEST_F(DashboardWindowsTest, BothWindowsShowTheFourStates)
{
    struct Expected {
        const char *state;
        bool error;
        bool cards;
        bool loading;
    };
    const Expected states[] = {
        {"loading", false, false, true},
        {"error only", true, false, false},
        {"cards", false, true, false},
        {"error and cards", true, true, false},
    };
    for (const char *content : {"cards", "cargo"}) { // what only the insights / the compact page holds
        const bool compact = QByteArray(content) == "cargo";
        for (const Expected &e : states) {
            SCOPED_TRACE(std::string(compact ? "compact, " : "insights, ") + e.state);
            const bool broken = e.error || !e.cards;
            if (!e.cards)
                breakReads();
            DashboardModel model(database, calendar);
            ASSERT_TRUE(testsupport::waitForLoad(model));
            if (e.cards && e.error) {
                breakReads();
                model.reload();
                ASSERT_TRUE(testsupport::waitForLoad(model));
            }
            auto handle = compact ? factory.openCompactDashboard(model, {}) : factory.openDashboard(model, {});
            ASSERT_TRUE(handle);
            QQuickWindow &window = static_cast<QuickWindowHandle &>(*handle).window();
            testsupport::renderWindow(window); // shown and activated: reloads as it would for a user
            if (!e.error)
                model.setLastError(std::nullopt); // no snapshot and no error: still loading
            const QImage image = window.grabWindow();
            EXPECT_EQ(shows(window, "errorLine"), e.error);
            EXPECT_EQ(shows(window, content), e.cards);
            EXPECT_EQ(shows(window, "loading"), e.loading);
            // the indicator, the error line and their texts are made only while they show (a
            // Loader lets go of what it made in a later turn)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            const auto made = [&window](const char *name) {
                return window.contentItem()->findChild<QQuickItem *>(QString::fromLatin1(name)) != nullptr;
            };
            EXPECT_EQ(made("loadingText"), e.loading);
            EXPECT_EQ(made("errorText"), e.error);
            EXPECT_TRUE(shows(window, "sessionButton"));
            EXPECT_FALSE(image.isNull());
            if (broken)
                mendReads();
        }
    }
}

// Each dashboard's cards below the fold are made after the window's first frame: until then Tab
// goes on past where they will stand, and once made they are in the Tab order where they stand
// and in the accessibility tree.
TEST_F(DashboardWindowsTest, TheLowerCardsOfBothDashboardsComeAfterTheFirstFrameInTheirPlace)
{
    QAccessible::setActive(true); // as with a screen reader running
    struct Case {
        const char *window;
        const char *loaderName;
        const char *nextControl; // the control Tab reaches after them, none when they end the chain
    };
    const Case cases[] = {
        {"compact", "lowerSections", "fullDashboardButton"},
        {"insights", "lowerCards", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window);
        DashboardModel model(database, calendar);
        ASSERT_TRUE(testsupport::waitForLoad(model));
        auto handle = QByteArray(c.window) == "compact" ? factory.openCompactDashboard(model, {})
                                                        : factory.openDashboard(model, {});
        ASSERT_TRUE(handle);
        QQuickWindow &window = static_cast<QuickWindowHandle &>(*handle).window();
        auto *loader = window.contentItem()->findChild<QQuickItem *>(QString::fromLatin1(c.loaderName));
        ASSERT_TRUE(loader);
        EXPECT_FALSE(loader->property("item").value<QQuickItem *>()) << "made with the window";

        const auto inLower = [loader](const QQuickItem *item) { return loader->isAncestorOf(item); };
        const auto named = [](const char *name) {
            return [name](const QQuickItem *item) { return item->objectName() == QLatin1String(name); };
        };
        const QList<QQuickItem *> before = focusChain(window);
        EXPECT_TRUE(std::none_of(before.cbegin(), before.cend(), inLower));
        if (c.nextControl) {
            EXPECT_NE(std::find_if(before.cbegin(), before.cend(), named(c.nextControl)), before.cend());
        }

        testsupport::renderWindow(window);
        ASSERT_TRUE(QTest::qWaitFor([loader] { return loader->property("item").value<QQuickItem *>() != nullptr; }));
        const QList<QQuickItem *> after = focusChain(window);
        const auto first = std::find_if(after.cbegin(), after.cend(), inLower);
        ASSERT_NE(first, after.cend()) << "a control of the lower cards takes Tab";
        const auto end = std::find_if_not(first, after.cend(), inLower);
        EXPECT_TRUE(std::none_of(end, after.cend(), inLower)) << "the lower cards' controls follow each other";
        if (c.nextControl) {
            ASSERT_NE(end, after.cend());
            EXPECT_TRUE(named(c.nextControl)(*end));
        } else {
            EXPECT_EQ(end, after.cend());
        }
        QList<QQuickItem *> others = after;
        others.removeIf(inLower);
        EXPECT_EQ(others, before) << "the controls around them keep their order";

        // what they show is in the accessibility tree, walked down from the window as a screen reader
        // walks it
        QAccessibleInterface *top = QAccessible::queryAccessibleInterface(&window);
        ASSERT_TRUE(top);
        QSet<QObject *> inTree;
        QList<QAccessibleInterface *> queue{top};
        while (!queue.isEmpty() && inTree.size() < 5000) {
            QAccessibleInterface *face = queue.takeFirst();
            if (auto *item = qobject_cast<QQuickItem *>(face->object()); item && inLower(item))
                inTree.insert(item);
            for (int i = 0; i < face->childCount(); ++i) {
                if (QAccessibleInterface *child = face->child(i))
                    queue.append(child);
            }
        }
        // "Accessible.ignored", on the item or one around it
        const auto ignored = [loader](const QQuickItem *item) {
            for (; item && item != loader; item = item->parentItem()) {
                const QObject *accessible = Accessibility::qtFactsOf(*item, false);
                if (accessible && accessible->property("ignored").toBool())
                    return true;
            }
            return false;
        };
        int accessible = 0;
        for (QQuickItem *item : loader->findChildren<QQuickItem *>()) {
            if (item->isVisible() && !ignored(item) && QAccessible::queryAccessibleInterface(item)) {
                ++accessible;
                EXPECT_TRUE(inTree.contains(item)) << item->metaObject()->className();
            }
        }
        EXPECT_GT(accessible, 0);
    }
}

TEST_F(DashboardWindowsTest, AWindowThatTakesTheFocusBeforeItsFirstFrameDrawsItBeforeTheDashboardReloads)
{
    DashboardModel model(database, calendar);
    auto handle = factory.openCompactDashboard(model, {});
    ASSERT_TRUE(handle);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&static_cast<QuickWindowHandle &>(*handle).window()));
    ASSERT_TRUE(testsupport::waitFor([&] { // the opening's own reloads are over
        QSignalSpy reloads(&model, &DashboardModel::snapshotChanged);
        return testsupport::holdsFor([&] { return reloads.isEmpty(); }, 200);
    }));

    // the offscreen platform, like a window manager that focuses a window as it maps it, hands
    // the focus to a shown window before its first exposure
    QQuickWindow opened;
    opened.resize(200, 100);
    int frames = 0;
    QObject::connect(&opened, &QQuickWindow::frameSwapped, [&] { ++frames; });
    QList<int> framesAtReload;
    QObject::connect(&model, &DashboardModel::snapshotChanged, [&] { framesAtReload.append(frames); });
    opened.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == &opened; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !framesAtReload.isEmpty(); }));
    EXPECT_GE(framesAtReload.constFirst(), 1);
    EXPECT_TRUE(testsupport::holdsFor([&] { return framesAtReload.size() == 1; }, 200)) << "once per activation";
}

// Opened from the compact dashboard, the insights page starts from that one's snapshot: its first
// frame is its cards, never the loading screen, and its own read comes after that frame.
TEST_F(DashboardWindowsTest, AnInsightsPageStartedFromAnotherDashboardsSnapshotDrawsItsCardsFirstThenReads)
{
    DashboardModel compact(database, calendar);
    ASSERT_TRUE(testsupport::waitForLoad(compact));
    store(focuskit::DayRollup{QStringLiteral("2024-03-13"), std::nullopt, 3600, 5400, 600, 2, 1, 2400}); // today
    DashboardModel model(database, calendar, *compact.snapshot());
    ASSERT_EQ(model.snapshot()->today.focused, 0);
    QSignalSpy snapshots(&model, &DashboardModel::snapshotChanged);
    auto handle = factory.openDashboard(model, {});
    ASSERT_TRUE(handle);
    QQuickWindow &window = static_cast<QuickWindowHandle &>(*handle).window();
    struct Frame {
        qsizetype reads;
        bool cards;
        bool loading;
    };
    QList<Frame> frames;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
        frames.append({snapshots.size(), shows(window, "cards"), shows(window, "loading")});
    });

    ASSERT_TRUE(testsupport::waitFor([&] { return !frames.isEmpty(); }));
    EXPECT_EQ(frames.constFirst().reads, 0);
    EXPECT_TRUE(frames.constFirst().cards);
    EXPECT_FALSE(frames.constFirst().loading);
    ASSERT_TRUE(testsupport::waitFor([&] { return snapshots.size() == 1 && !model.isLoading(); }));
    EXPECT_EQ(model.snapshot()->today.focused, 3600);
    EXPECT_FALSE(model.showsBorrowed());
}

TEST_F(DashboardWindowsTest, TheCardsOfASharedRowAreEquallyTall)
{
    DashboardModel model(database, calendar);
    ASSERT_TRUE(testsupport::waitForLoad(model));
    auto handle = factory.openDashboard(model, {});
    ASSERT_TRUE(handle);
    QQuickWindow &window = static_cast<QuickWindowHandle &>(*handle).window();
    testsupport::renderWindow(window);
    for (const auto &[left, right] : {std::pair{"scoreCard", "behaviourCard"}, std::pair{"goalsGlance", "donutCard"}}) {
        SCOPED_TRACE(left);
        auto *a = window.contentItem()->findChild<QQuickItem *>(QString::fromLatin1(left));
        auto *b = window.contentItem()->findChild<QQuickItem *>(QString::fromLatin1(right));
        ASSERT_TRUE(a && b);
        EXPECT_GT(a->height(), 0);
        EXPECT_EQ(a->height(), b->height());
        EXPECT_EQ(a->width(), b->width());
        EXPECT_EQ(a->y(), b->y());
    }
}


TEST_F(DashboardWindowsTest, ACardIsItsTitleContentAndPaddingAndFillsItsRowOnlyWhenAsked)
{
    auto root = testsupport::createQml(QStringLiteral(R"(
        import QtQuick
        import QtQuick.Layouts
        import Quillmark
        Window {
          width: 640; height: 400
          RowLayout {
            width: 600
            DashboardCard {
                objectName: "plain"; title: "Today"
                trailing: Text { objectName: "accessoryText"; text: "18 used"; font.pixelSize: 10 }
            }
            DashboardCard {
                objectName: "filled"; title: "Goals"; subtitle: "This week"; fillsHeight: true
                Rectangle { implicitHeight: 120; Layout.fillWidth: true }
            }
            DashboardCard {
                objectName: "short"; title: "Time"; fillsHeight: true
                Item { implicitHeight: 10 }
            }
          }
        }
    )"));
    ASSERT_TRUE(root);
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    ASSERT_TRUE(window);
    testsupport::renderWindow(*window);
    QQuickItem *plain = window->findChild<QQuickItem *>(QStringLiteral("plain"));
    QQuickItem *filled = window->findChild<QQuickItem *>(QStringLiteral("filled"));
    QQuickItem *shortCard = window->findChild<QQuickItem *>(QStringLiteral("short"));
    ASSERT_TRUE(plain && filled && shortCard);
    QQuickItem *title = plain->findChild<QQuickItem *>(QStringLiteral("cardTitle"));
    QQuickItem *subtitle = plain->findChild<QQuickItem *>(QStringLiteral("cardSubtitle"));
    ASSERT_TRUE(title && subtitle);
    EXPECT_GT(title->height(), 10);
    EXPECT_FALSE(subtitle->isVisible()); // no empty second line
    QQuickItem *accessory = plain->findChild<QQuickItem *>(QStringLiteral("accessoryText"));
    ASSERT_TRUE(accessory);
    EXPECT_NEAR(accessory->mapToScene({0, accessory->baselineOffset()}).y(),
                title->mapToScene({0, title->baselineOffset()}).y(), 0.5); // on the title's baseline
    EXPECT_DOUBLE_EQ(plain->implicitHeight(), title->height() + 16 + 40);
    EXPECT_DOUBLE_EQ(filled->height(), shortCard->height()); // the row's cards are equally tall
    EXPECT_GT(filled->height(), plain->height());
}

// Never narrower than their cards need; on a short screen the cards scroll in what the header
// and the compact footer leave, all of it inside the page.
TEST_F(DashboardWindowsTest, ThePagesKeepTheirLeastWidthAndScrollWhenShort)
{
    DashboardModel model(database, calendar);
    ASSERT_TRUE(testsupport::waitForLoad(model));
    struct Case {
        const char *name;
        std::unique_ptr<WindowHandle> handle;
        const char *scroller;
        double leastWidth;
    };
    Case cases[] = {{"insights", factory.openDashboard(model, {}), "dashboardScroller", 800},
                    {"compact", factory.openCompactDashboard(model, {}), "compactScroller", 620}};
    for (Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.handle);
        QQuickWindow &window = static_cast<QuickWindowHandle &>(*c.handle).window();
        QQuickItem *page = window.contentItem()->childItems().value(0);
        ASSERT_TRUE(page);
        page->setSize({500, 300});
        testsupport::renderWindow(window);
        auto *scroller = window.contentItem()->findChild<QQuickItem *>(QString::fromLatin1(c.scroller));
        ASSERT_TRUE(scroller);
        EXPECT_EQ(scroller->width(), c.leastWidth);
        const QRectF shown = scroller->mapRectToItem(page, scroller->boundingRect());
        EXPECT_GT(shown.height(), 60);
        EXPECT_LE(shown.bottom(), 300);
        EXPECT_GT(scroller->property("contentHeight").toDouble(), shown.height()) << "its cards scroll";
    }
}

TEST_F(DashboardWindowsTest, TheCompactTodayHeaderStandsOnOneBaseline)
{
    DashboardModel model(database, calendar);
    ASSERT_TRUE(testsupport::waitForLoad(model));
    auto handle = factory.openCompactDashboard(model, {});
    ASSERT_TRUE(handle);
    QQuickWindow &window = static_cast<QuickWindowHandle &>(*handle).window();
    testsupport::renderWindow(window);
    auto *title = window.contentItem()->findChild<QQuickItem *>(QStringLiteral("todayTitle"));
    auto *date = window.contentItem()->findChild<QQuickItem *>(QStringLiteral("todayDate"));
    ASSERT_TRUE(title && date);
    EXPECT_NEAR(title->mapToScene({0, title->baselineOffset()}).y(), date->mapToScene({0, date->baselineOffset()}).y(),
                0.5);
}

TEST_F(DashboardWindowsTest, MenusAreDarkLikeTheirWindows)
{
    DashboardModel model(database, calendar);
    ASSERT_TRUE(testsupport::waitForLoad(model));
    auto handle = factory.openCompactDashboard(model, {});
    ASSERT_TRUE(handle);
    QQuickWindow &window = static_cast<QuickWindowHandle &>(*handle).window();
    testsupport::renderWindow(window);
    auto *button = window.contentItem()->findChild<QQuickItem *>(QStringLiteral("rangeMenuButton"));
    ASSERT_TRUE(button);
    EXPECT_FALSE(window.contentItem()->findChild<QObject *>(QStringLiteral("rangeMenu"))); // made when first opened
    QTest::mouseClick(&window, Qt::LeftButton, {}, button->mapToScene({button->width() / 2, button->height() / 2}).toPoint());
    auto *menu = window.contentItem()->findChild<QObject *>(QStringLiteral("rangeMenu"));
    ASSERT_TRUE(menu);
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->property("opened").toBool(); }));
    auto *background = menu->property("background").value<QQuickItem *>();
    ASSERT_TRUE(background);
    const QImage image = window.grabWindow();
    const QPointF inside = background->mapToScene({4, background->height() - 3});
    const QColor ground = image.pixelColor((inside * image.devicePixelRatio()).toPoint());
    EXPECT_LT(ground.lightness(), 60) << ground.name().toStdString();
}

TEST_F(DashboardWindowsTest, TheDateLineStandsUnderTheTitleOnceTheRunningSessionEnded)
{
    goal(QStringLiteral("G"));
    session(QStringLiteral("S"), now - 600, std::nullopt, QStringLiteral("G"));
    DashboardModel model(database, calendar);
    ASSERT_TRUE(testsupport::waitForLoad(model));
    auto handle = factory.openDashboard(model, {});
    ASSERT_TRUE(handle);
    QQuickWindow &window = static_cast<QuickWindowHandle &>(*handle).window();
    testsupport::renderWindow(window);
    auto *subtitle = window.contentItem()->findChild<QQuickItem *>(QStringLiteral("headerSubtitle"));
    auto *title = window.contentItem()->findChild<QQuickItem *>(QStringLiteral("headerTitle"));
    ASSERT_TRUE(subtitle && title);
    // where the date line's text begins, against the title's
    const auto indent = [&] {
        const double padding = subtitle->property("leftPadding").toDouble();
        return subtitle->mapToScene(QPointF(padding, 0)).x() - title->mapToScene(QPointF()).x();
    };
    EXPECT_GT(indent(), 0) << "the green dot stands before the running session";

    // ended while the window was in front, and while it was away
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "hidden" : "shown");
        database.write([](focuskit::Connection &db) { db.execute(QStringLiteral("UPDATE session SET ended_at = NULL")); });
        model.reload();
        ASSERT_TRUE(testsupport::waitForLoad(model));
        testsupport::renderWindow(window);
        ASSERT_GT(indent(), 0);
        if (hidden)
            window.hide();
        database.write([this](focuskit::Connection &db) {
            db.execute(QStringLiteral("UPDATE session SET ended_at = ?"), {now});
        });
        model.reload();
        ASSERT_TRUE(testsupport::waitForLoad(model));
        testsupport::renderWindow(window);
        EXPECT_EQ(indent(), 0);
    }
}

// A window opens on the snapshot it has and its model builds the first one meanwhile, which comes
// before the window's first frame or after it: the page then shows it (the lower cards made after
// a frame that shows them), and the control a keyboard user had reached while it loaded keeps the
// keyboard. Today's figures change with it, which remade the today strip's tiles inside its layout.
TEST_F(DashboardWindowsTest, AWindowOpenedWhileItsSnapshotIsBuiltShowsItWhenItComes)
{
    store(focuskit::DayRollup{QStringLiteral("2024-03-13"), std::nullopt, 3600, 5400, 600, 2, 1, 2400}); // today
    struct Case {
        const char *window;
        bool beforeFirstFrame;
        const char *loaderName;
        const char *control;
    };
    for (const Case &c : {Case{"compact", true, "lowerSections", "fullDashboardButton"},
                          Case{"compact", false, "lowerSections", "fullDashboardButton"},
                          Case{"insights", true, "lowerCards", "refreshButton"},
                          Case{"insights", false, "lowerCards", "refreshButton"}}) {
        SCOPED_TRACE(std::string(c.window) + (c.beforeFirstFrame ? ", before the first frame" : ", after it"));
        DashboardModel model(database, calendar);
        ASSERT_TRUE(model.isLoading());
        auto handle = QByteArray(c.window) == "compact" ? factory.openCompactDashboard(model, {})
                                                        : factory.openDashboard(model, {});
        ASSERT_TRUE(handle);
        QQuickWindow &window = static_cast<QuickWindowHandle &>(*handle).window();
        auto *control = window.contentItem()->findChild<QQuickItem *>(QString::fromLatin1(c.control));
        ASSERT_TRUE(control);
        // Qt 6.4's layouts kept tiles remade before the first frame and crashed polishing it
        QList<QPointer<QQuickItem>> tiles; // a Repeater's delegates are child items, not child objects
        QList<QQuickItem *> walk{window.contentItem()};
        while (!walk.isEmpty()) {
            QQuickItem *item = walk.takeFirst();
            if (item->objectName() == QLatin1String("todayTile"))
                tiles.append(item);
            walk.append(item->childItems());
        }
        ASSERT_EQ(tiles.size(), QByteArray(c.window) == "insights" ? 5 : 0);
        if (c.beforeFirstFrame) {
            ASSERT_TRUE(testsupport::waitForLoad(model));
        }
        window.show();
        control->forceActiveFocus(Qt::TabFocusReason);
        testsupport::renderWindow(window);
        if (!c.beforeFirstFrame) {
            ASSERT_TRUE(testsupport::waitForLoad(model));
        }

        auto *loader = window.contentItem()->findChild<QQuickItem *>(QString::fromLatin1(c.loaderName));
        ASSERT_TRUE(loader);
        ASSERT_TRUE(testsupport::waitFor([&] {
            testsupport::renderWindow(window);
            return loader->property("item").value<QQuickItem *>() != nullptr;
        }));
        testsupport::renderWindow(window);
        EXPECT_FALSE(shows(window, "loading"));
        EXPECT_GT(loader->height(), 0);
        EXPECT_EQ(window.activeFocusItem(), control);
        EXPECT_TRUE(std::all_of(tiles.cbegin(), tiles.cend(), [](const auto &tile) { return !tile.isNull(); }))
            << "today's tiles were remade";
    }
}
