#include "App/Main/QuickWindowFactory.h"

#include "App/Main/StartupModel.h"
#include "App/Platform/DesktopEntries/LaunchAtLogin.h"
#include "App/Shared/Theme/Palette.h"
#include "App/Shared/Theme/SettingsWindowStyle.h"
#include "App/Shared/Windows/BackgroundLoad.h"
#include "App/Shell/Models/AppModel.h"
#include "App/Shell/Models/DailyShipModel.h"
#include "App/Shell/Models/DashboardModel.h"
#include "App/Shell/Models/FocusModel.h"
#include "App/Shell/Models/IslandState.h"
#include "App/Shell/Settings/Settings.h"
#include "App/Shell/Windows/ViewActions.h"
#include "App/Main/WindowConsentPrompt.h"
#include "App/Tracking/AutomationPermission.h"
#include "App/Tracking/BrowserConsentStore.h"
#include "FocusKit/Facade/AppDatabase.h"
#include "tests/App/Fakes/FakeBrowserAccessibility.h"
#include "tests/App/Support/KeyboardWalk.h"
#include "tests/App/Support/TestQuick.h"
#include "tests/App/Support/Waits.h"
#include "tests/Support/QtPrinters.h"

#include <QAccessible>
#include <QDeadlineTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace quillmark;

namespace {

class QuickWindowFactoryTest : public ::testing::Test
{
protected:
    QuickWindowFactoryTest() { testsupport::testQmlEngine(); }

    FocusModel &focus()
    {
        if (!m_focus)
            m_focus = std::make_unique<FocusModel>(FocusModel::Dependencies{database, settings, {}});
        return *m_focus;
    }

    SettingsViewModel::Dependencies settingsWindow(AppModel &app)
    {
        return {settings, app, launchAtLogin, [] { return nullptr; }, {}, {}, {}, {}, {}};
    }

    QTemporaryDir folder;
    Settings settings{folder.filePath(QStringLiteral("Quillmark.ini"))};
    LaunchAtLogin launchAtLogin{QStringLiteral("/usr/bin/quillmark"), {folder.filePath(QStringLiteral("autostart"))}};
    focuskit::AppDatabase database{focuskit::DatabaseLocation::inMemory(), [] { return 1'750'000'000.0; }};
    QuickWindowFactory factory{testsupport::testQmlEngine(), focuskit::systemNow};

private:
    std::unique_ptr<FocusModel> m_focus;
};

int distinctColours(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

void expectWindow(QuickWindowHandle &handle, const QuickWindowFactory::Look &look)
{
    QQuickWindow &window = handle.window();
    EXPECT_EQ(window.title(), look.title);
    EXPECT_EQ(window.size(), look.size);
    EXPECT_EQ(window.minimumSize(), look.size); // fixed: the user cannot resize it
    EXPECT_EQ(window.maximumSize(), look.size);
    EXPECT_TRUE(window.flags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window.flags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(handle.isVisible());
    const QImage image = testsupport::renderWindow(window);
    EXPECT_GT(distinctColours(image), 6) << "the page drew next to nothing";
}

/** Lets the engine's component cache go of what nothing holds, as a closing window does. */
QQmlEngine &trimmedEngine()
{
    QQmlEngine &engine = testsupport::testQmlEngine();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    engine.collectGarbage();
    engine.trimComponentCache();
    return engine;
}

/** Whether the engine holds the types of every one of `pages`, loaded and kept through a trim of
    its component cache (as a closing window does): a page asked for in the background is then
    ready at once. Each probe's own load is finished, so that the next trim can take it again. */
bool keptLoaded(std::initializer_list<const char *> pages)
{
    QQmlEngine &engine = trimmedEngine();
    return std::all_of(pages.begin(), pages.end(), [&engine](const char *page) {
        QQmlComponent probe(&engine, QUrl(QString::fromLatin1(page)), QQmlComponent::Asynchronous);
        const bool ready = probe.isReady();
        EXPECT_TRUE(testsupport::waitFor([&probe] { return !probe.isLoading(); }));
        EXPECT_FALSE(probe.isError()) << probe.errorString().toStdString();
        return ready;
    });
}

const char *const insightsPage = "qrc:/qt/qml/Quillmark/Dashboard/DashboardView.qml";
const char *const compactPage = "qrc:/qt/qml/Quillmark/Dashboard/CompactDashboardView.qml";
const char *const goalsPage = "qrc:/qt/qml/Quillmark/Goals/GoalListView.qml";
const char *const reportPage = "qrc:/qt/qml/Quillmark/Session/SessionSummaryView.qml";
const char *const settingsPage = "qrc:/qt/qml/Quillmark/Settings/SettingsView.qml";

} // namespace

TEST_F(QuickWindowFactoryTest, EveryWindowOpensAtItsSizeAndTitle)
{
    DashboardModel dashboard(database, focuskit::Calendar{});
    AppModel app;
    struct Case {
        const char *name;
        std::function<std::unique_ptr<WindowHandle>()> open;
        QuickWindowFactory::Look look;
    };
    StartupModel startup(QStringLiteral("/tmp/q.sqlite"), {}, {});
    focuskit::Session session;
    session.id = QStringLiteral("S-1");
    session.title = QStringLiteral("Chapter three");
    const std::vector<Case> cases{
        {"dashboard", [&] { return factory.openDashboard(dashboard, {}); }, QuickWindowFactory::dashboardLook},
        {"compact", [&] { return factory.openCompactDashboard(dashboard, {}); }, QuickWindowFactory::compactDashboardLook},
        {"report", [&] { return factory.openSessionReport(session, std::nullopt, {}, true, [] {}, WindowFocus::take); },
         {"Chapter three · Session report", QuickWindowFactory::sessionReportLook.size}},
        {"goals", [&] { return factory.openGoals(focus()); }, QuickWindowFactory::goalsLook},
        {"settings", [&] { return factory.openSettings(settingsWindow(app)); }, QuickWindowFactory::settingsLook(0)},
        {"startup", [&] { return factory.openStartup(startup); }, QuickWindowFactory::startupLook},
        {"consent", [&] { return factory.openConsentPrompt(QStringLiteral("Firefox ESR"), true, [] {}, [] {}); },
         QuickWindowFactory::consentPromptLook},
    };
    QSet<QString> titles;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<WindowHandle> handle = c.open();
        ASSERT_TRUE(handle);
        expectWindow(static_cast<QuickWindowHandle &>(*handle), c.look);
        titles.insert(c.look.title);
    }
    // the taskbar tells the windows apart; only the two small dialogs say just the product's name
    EXPECT_EQ(titles.size(), cases.size() - 1);
}

TEST_F(QuickWindowFactoryTest, SettingsAreDarkOnlyForStyleOneAndFollowTheSetting)
{
    AppModel app;
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    for (const auto &[style, background] : {std::pair{0, white}, std::pair{1, black}, std::pair{2, white},
                                            std::pair{-1, white}}) {
        SCOPED_TRACE(style);
        settings.setWidgetStyle(style);
        auto handle = factory.openSettings(settingsWindow(app));
        const QImage image = testsupport::renderWindow(handle->window());
        EXPECT_EQ(image.pixelColor(image.width() - 4, image.height() / 2), background);
    }

    // Two open windows both follow a change made anywhere.
    settings.setWidgetStyle(0);
    auto first = factory.openSettings(settingsWindow(app));
    auto second = factory.openSettings(settingsWindow(app));
    settings.setWidgetStyle(1);
    for (QuickWindowHandle *handle : {first.get(), second.get()}) {
        const QImage image = testsupport::renderWindow(handle->window());
        EXPECT_EQ(image.pixelColor(image.width() - 4, image.height() / 2), black);
        EXPECT_EQ(handle->window().color(), black);
    }
}

TEST_F(QuickWindowFactoryTest, ClosingReportsOnceAndMinimisedIsNotReusable)
{
    auto handle = factory.openGoals(focus());
    auto &window = static_cast<QuickWindowHandle &>(*handle);
    QSignalSpy closed(&window, &WindowHandle::closed);
    window.window().setWindowStates(Qt::WindowMinimized);
    EXPECT_FALSE(window.isVisible());
    window.raise();
    EXPECT_TRUE(window.isVisible());
    window.close();
    window.close();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(window.isVisible());

    // a minimised window is closed as it is when another replaces it
    auto other = factory.openGoals(focus());
    auto &minimised = static_cast<QuickWindowHandle &>(*other);
    QSignalSpy minimisedClosed(&minimised, &WindowHandle::closed);
    minimised.window().setWindowStates(Qt::WindowMinimized);
    minimised.close();
    EXPECT_EQ(minimisedClosed.count(), 1);
}

TEST_F(QuickWindowFactoryTest, ConsentIsAnsweredOnceAndClosingMeansNo)
{
    WindowConsentPrompt prompt(factory);
    std::vector<bool> answers;
    prompt.ask({QStringLiteral("firefox-esr"), QStringLiteral("Firefox ESR"), false},
               [&](bool granted) { answers.push_back(granted); });
    auto *window = qobject_cast<QQuickWindow *>(QGuiApplication::topLevelWindows().constLast());
    ASSERT_TRUE(window);
    window->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.size() == size_t(1); }));
    EXPECT_FALSE(answers.front());

    prompt.ask({QStringLiteral("chromium"), QStringLiteral("Chromium"), true},
               [&](bool granted) { answers.push_back(granted); });
    window = qobject_cast<QQuickWindow *>(QGuiApplication::topLevelWindows().constLast());
    ASSERT_TRUE(window);
    auto *actions = window->contentItem()->childItems().value(0)->property("actions").value<ViewActions *>();
    ASSERT_TRUE(actions);
    actions->trigger(QStringLiteral("onAllow"));
    actions->trigger(QStringLiteral("onAllow"));
    ASSERT_TRUE(testsupport::waitFor([&] { return answers.size() >= 2; }));
    ASSERT_EQ(answers.size(), size_t(2));
    EXPECT_TRUE(answers.back());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(QuickWindowFactoryTest, AllowInThePromptGrantsAndSwitchesAccessibilityOn)
{
    QSettings store(folder.filePath(QStringLiteral("consent.ini")), QSettings::IniFormat);
    BrowserConsentStore consents(store);
    FakeBrowserAccessibility accessibility;
    accessibility.reachable = {QStringLiteral("chromium")};
    WindowConsentPrompt prompt(factory);
    AutomationPermission automation(consents, accessibility, prompt);
    std::vector<AutomationPermission::Status> answers;
    automation.request(QStringLiteral("chromium"), QStringLiteral("Chromium"),
                       [&](AutomationPermission::Status status) { answers.push_back(status); });

    auto *window = qobject_cast<QQuickWindow *>(QGuiApplication::topLevelWindows().constLast());
    ASSERT_TRUE(window);
    QStringList texts;
    for (const QQuickItem *item : window->contentItem()->findChildren<QQuickItem *>()) {
        if (item->isVisible() && item->inherits("QQuickText"))
            texts.append(item->property("text").toString());
    }
    const QString said = texts.join(QLatin1Char('\n'));
    // what is read, what is never read, and what a yes changes
    EXPECT_TRUE(said.contains(QStringLiteral("site and page path of the tab in front"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("never reads the page’s content, the query or the fragment")));
    EXPECT_TRUE(said.contains(QStringLiteral("switches the desktop’s accessibility service on")));
    EXPECT_TRUE(said.contains(QStringLiteral("If Chromium is already running, restart it")));
    auto *deny = window->contentItem()->findChild<QQuickItem *>(QStringLiteral("deny"));
    ASSERT_TRUE(deny);
    EXPECT_EQ(deny->property("text").toString(), QStringLiteral("Don’t allow"));

    testsupport::renderWindow(*window);
    auto *allow = window->contentItem()->findChild<QQuickItem *>(QStringLiteral("allow"));
    ASSERT_TRUE(allow);
    QTest::mouseClick(window, Qt::LeftButton, {}, allow->mapToScene(QPointF(allow->width() / 2, allow->height() / 2)).toPoint());
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.size() == size_t(1); }));
    EXPECT_EQ(answers.front(), AutomationPermission::Status::granted);
    EXPECT_EQ(accessibility.enableCalls, 1);
    EXPECT_EQ(consents.consent(QStringLiteral("chromium")), BrowserConsentStore::Consent::granted);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(answers.size(), size_t(1)); // closing after the answer says nothing more
}

TEST_F(QuickWindowFactoryTest, TheConsentPromptIsDarkAndReturnAllowsUnlessDenyHasTheFocus)
{
    for (const bool tabToDeny : {false, true}) {
        SCOPED_TRACE(tabToDeny ? "deny focused" : "as opened");
        int allowed = 0;
        int denied = 0;
        auto handle = factory.openConsentPrompt(QStringLiteral("Firefox ESR"), false, [&] { ++allowed; }, [&] { ++denied; });
        ASSERT_TRUE(handle);
        QQuickWindow &window = handle->window();
        const QImage image = testsupport::renderWindow(window);
        auto *deny = window.contentItem()->findChild<QQuickItem *>(QStringLiteral("deny"));
        auto *allow = window.contentItem()->findChild<QQuickItem *>(QStringLiteral("allow"));
        ASSERT_TRUE(deny && allow);
        // inside each button, clear of its text: the dark windows' grey and green, not light buttons
        const auto fill = [&](QQuickItem *button) {
            return image.pixelColor((button->mapToScene(QPointF(3, button->height() / 2)) * image.devicePixelRatio()).toPoint());
        };
        EXPECT_EQ(fill(deny), QColor(Palette::stroke));
        EXPECT_EQ(fill(allow), QColor(Palette::green));

        if (tabToDeny)
            deny->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&window, Qt::Key_Return);
        EXPECT_EQ(allowed, tabToDeny ? 0 : 1);
        EXPECT_EQ(denied, tabToDeny ? 1 : 0);
    }
}

TEST_F(QuickWindowFactoryTest, TheReportOpensWithTheKeyboardOnDone)
{
    int closes = 0;
    focuskit::Session session;
    session.id = QStringLiteral("S-1");
    auto handle = factory.openSessionReport(session, std::nullopt, {}, true, [&] { ++closes; }, WindowFocus::take);
    ASSERT_TRUE(handle);
    QQuickWindow &window = static_cast<QuickWindowHandle &>(*handle).window();
    testsupport::renderWindow(window);
    window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(window.activeFocusItem());
    EXPECT_EQ(window.activeFocusItem()->objectName(), QStringLiteral("doneButton"));
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(closes, 1);
}

TEST_F(QuickWindowFactoryTest, ThePlannerWindowOffersTheIslandsBarAndClosesWithEscape)
{
    DailyShipModel cargo(database, focuskit::Calendar{});
    QStringList triggered;
    WindowFactory::PlannerActions actions;
    actions.onOpenDashboard = [&] { triggered.append(QStringLiteral("Insights")); };
    actions.onOpenSettings = [&] { triggered.append(QStringLiteral("Settings")); };
    actions.onQuit = [&] { triggered.append(QStringLiteral("Quit")); };
    auto handle = factory.openPlanner(focus(), settings, cargo, std::move(actions));
    ASSERT_TRUE(handle);
    QQuickWindow &window = static_cast<QuickWindowHandle &>(*handle).window();
    const QImage image = testsupport::renderWindow(window);
    // the window's background, as every other window, not the island's black
    EXPECT_EQ(image.pixelColor(2, image.height() / 2), QColor(Palette::background));
    window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // The keyboard starts in the planner, on no control (Return there starts the session), so
    // the first Tab reaches the cargo card at the top; Tab goes on in reading order, the bar last.
    ASSERT_TRUE(window.activeFocusItem());
    EXPECT_FALSE(window.activeFocusItem()->activeFocusOnTab()) << window.activeFocusItem()->objectName().toStdString();
    QAccessible::setActive(true);
    QStringList names;
    qreal lastTop = -1;
    bool inOrder = true;
    for (QQuickItem *stop : testsupport::tabStops(window)) {
        names.append(testsupport::accessibleName(*stop));
        const qreal top = stop->mapToScene(QPointF(0, 0)).y();
        inOrder = inOrder && top >= lastTop - 1; // a row's stops share their top
        lastTop = top;
    }
    EXPECT_TRUE(inOrder) << names.join(u'|').toStdString();
    ASSERT_GE(names.size(), 4);
    EXPECT_EQ(names.mid(names.size() - 3), (QStringList{"Insights", "Settings", "Quit"})) << names.join(u'|').toStdString();
    for (const QString &name : {QStringLiteral("Insights"), QStringLiteral("Settings"), QStringLiteral("Quit")}) {
        QQuickItem *button = nullptr;
        for (QQuickItem *item : window.contentItem()->findChildren<QQuickItem *>()) {
            if (item->property("text").toString() == name && item->inherits("QQuickAbstractButton"))
                button = item;
        }
        ASSERT_TRUE(button) << name.toStdString();
        button->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&window, Qt::Key_Space);
    }
    EXPECT_EQ(triggered, (QStringList{"Insights", "Settings", "Quit"}));

    QSignalSpy closed(handle.get(), &WindowHandle::closed);
    window.contentItem()->findChild<QQuickItem *>(QStringLiteral("planner"))->forceActiveFocus();
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(QuickWindowFactoryTest, AWindowKeepsThePagesItOpensLoadedFromItsFirstFrameUntilItCloses)
{
    ASSERT_FALSE(keptLoaded({insightsPage})) << "no window holds the insights page yet";
    DashboardModel dashboard(database, focuskit::Calendar{});
    auto compact = factory.openCompactDashboard(dashboard, {});
    ASSERT_TRUE(compact);
    testsupport::renderWindow(static_cast<QuickWindowHandle &>(*compact).window());
    EXPECT_TRUE(testsupport::waitFor([] { return keptLoaded({insightsPage, goalsPage, reportPage}); }));

    compact.reset();
    // once the load's own word that it has loaded has come
    EXPECT_TRUE(testsupport::waitFor([] { return !keptLoaded({insightsPage}); }));
}

TEST_F(QuickWindowFactoryTest, TheExpandedIslandKeepsThePagesItOpensLoaded)
{
    IslandState island(settings);
    factory.followIsland(island);
    ASSERT_FALSE(keptLoaded({settingsPage}));
    island.setIslandExpanded(true);
    EXPECT_TRUE(testsupport::waitFor([] { return keptLoaded({compactPage, settingsPage, reportPage}); }));

    island.setIslandExpanded(false);
    EXPECT_TRUE(testsupport::waitFor([] { return !keptLoaded({settingsPage}); }));
}

// A trim of the engine's cache while a load ran made a page from another file (or crashed) a few
// times in a hundred: the loads in the background are counted, and a trim waits for them.
TEST_F(QuickWindowFactoryTest, ALoadInTheBackgroundRunsUntilItsTypesAreLoaded)
{
    QQmlEngine &engine = trimmedEngine();
    const QUrl page(QString::fromLatin1(goalsPage));
    std::unique_ptr<QQmlComponent> load(startBackgroundLoad(engine, page));
    ASSERT_TRUE(load->isLoading());
    EXPECT_TRUE(backgroundLoadsRun());
    EXPECT_TRUE(testsupport::waitFor([] { return !backgroundLoadsRun(); }));
    EXPECT_TRUE(load->isReady()) << load->errorString().toStdString();

    // found loaded: nothing runs
    std::unique_ptr<QQmlComponent> again(startBackgroundLoad(engine, page));
    EXPECT_TRUE(again->isReady());
    EXPECT_FALSE(backgroundLoadsRun());
    load.reset();
    again.reset();
    trimmedEngine();
}

// Nothing a window asked for still loads once the factory has gone, whichever went first: the
// program may then quit with its engine left to the exit, as the tests leave theirs.
TEST_F(QuickWindowFactoryTest, NothingLoadsOnOnceAWindowAndTheFactoryHaveGone)
{
    for (const bool windowFirst : {true, false}) {
        SCOPED_TRACE(windowFirst ? "the window first" : "the factory first");
        auto windows = std::make_unique<QuickWindowFactory>(testsupport::testQmlEngine(), focuskit::systemNow);
        DashboardModel dashboard(database, focuskit::Calendar{});
        auto compact = windows->openCompactDashboard(dashboard, {});
        ASSERT_TRUE(compact);
        QQuickWindow &window = static_cast<QuickWindowHandle &>(*compact).window();
        bool loading = false;
        // queued after the factory's own: the background loads have begun
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&loading] { loading = true; },
                         Qt::QueuedConnection);
        // without the pauses of a wait, which would give the loads the time to finish
        QDeadlineTimer deadline(testsupport::generousWaitMs);
        while (!loading && !deadline.hasExpired())
            QCoreApplication::processEvents();
        ASSERT_TRUE(loading);
        if (windowFirst) {
            compact.reset();
            // as the closed window's memory is given back: never while a load runs
            if (!backgroundLoadsRun())
                trimmedEngine();
        }
        windows.reset();
        compact.reset();

        for (const char *page : {insightsPage, goalsPage, reportPage}) {
            QQmlComponent probe(&testsupport::testQmlEngine(), QUrl(QString::fromLatin1(page)),
                                QQmlComponent::Asynchronous);
            EXPECT_TRUE(probe.isReady()) << page;
            EXPECT_TRUE(testsupport::waitFor([&probe] { return !probe.isLoading(); }));
        }
        trimmedEngine();
    }
}
