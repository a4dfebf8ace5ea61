#include "App/Platform/AtSpi/AccessibilityBus.h"
#include "App/Platform/AtSpi/AtSpiBrowserAccessibility.h"
#include "App/Platform/AtSpi/AtSpiUrlReader.h"
#include "App/Platform/X11/X11FrontmostAppMonitor.h"
#include "App/Platform/X11/X11RunningApplications.h"
#include "App/Shell/Models/FocusModel.h"
#include "App/Shell/Settings/Settings.h"
#include "App/Shell/Coordinator/UnseenSitesNotice.h"
#include "App/Tracking/AutomationPermission.h"
#include "App/Tracking/BrowserConsentStore.h"
#include "App/Tracking/BrowserTabPoller.h"
#include "App/Tracking/BrowserURLReader.h"
#include "App/Tracking/TrackingEngine.h"
#include "App/Tracking/WorkspaceActivitySource.h"
#include "FocusKit/Facade/AppDatabase.h"
#include "FocusKit/Storage/Mappings/ActivityIntervalMapping.h"
#include "tests/App/Fakes/FakeAccessibilityConsentPrompt.h"
#include "tests/App/Fakes/FakeInputIdleSource.h"
#include "tests/App/Fakes/FakeNotificationSink.h"
#include "tests/App/Fakes/FakeSessionStateMonitor.h"
#include "tests/App/Support/ScopedEnvironment.h"
#include "tests/App/Support/TestApplication.h"
#include "tests/App/Support/Waits.h"
#include "tests/App/Tracking/Browser/BrowserDesktop.h"

#include <QDBusMessage>
#include <QDBusVariant>
#include <QDateTime>
#include <QScopeGuard>
#include <QSettings>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>

#include <signal.h>

using namespace quillmark;
using namespace quillmark::test;
using focuskit::ActivityInterval;
using focuskit::Site;
using Family = Browser::Family;
using testsupport::generousWaitMs;
using testsupport::programStartMs;
using testsupport::waitFor;

namespace {

double now()
{
    return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
}

/** A fallback interval no test waits for: what is seen, the browser's events made it seen. */
constexpr int noFallbackMs = 3600 * 1000;

/** Whether the browser's events reach the poller; dropped, it is a browser that sends none. */
enum class Events { passed, dropped };

/** Passes reads through to the accessibility bus and counts them, so a test can tell how many
    reads a change took. */
class CountingSource : public TabUrlSource
{
public:
    CountingSource(AccessibilityBus &bus, std::atomic<int> &reads, Events events)
        : m_reader(bus)
        , m_reads(reads)
        , m_events(events)
    {
    }
    Reading read(qint64 pid, const QString &urlAttribute) override
    {
        ++m_reads;
        return m_reader.read(pid, urlAttribute);
    }
    void watch(qint64 pid, std::function<void()> changed) override
    {
        if (m_events == Events::passed)
            m_reader.watch(pid, std::move(changed));
    }

private:
    AtSpiUrlReader m_reader;
    std::atomic<int> &m_reads;
    Events m_events;
};

/** The whole road of a site: the X11 front window, the tab poller on the accessibility bus, the
    activity source and the engine writing into a database file. */
class TrackingStack
{
public:
    TrackingStack(AccessibilityBus &bus, AutomationPermission &permission, int fallbackIntervalMs = noFallbackMs,
                  Events events = Events::passed)
        : m_database(openDatabase(m_dir, m_environment))
        , m_poller(std::make_unique<BrowserURLReader>(std::make_unique<CountingSource>(bus, reads, events),
                                                       [this, &permission](const QString &id) {
                                                           ++checks;
                                                           return permission.isPermitted(id);
                                                       }),
                   fallbackIntervalMs)
        , m_source(m_front, m_idle, m_session, m_poller, now)
    {
        m_engine = std::make_unique<TrackingEngine>(*m_database, m_source, now());
        m_engine->start();
    }
    ~TrackingStack() { m_engine->stop(now()); }

    std::vector<ActivityInterval> intervals()
    {
        return m_database->read([](focuskit::Connection &db) {
            return focuskit::Records::fetchAll<ActivityInterval>(
                db, QStringLiteral("SELECT * FROM activity_interval ORDER BY id"));
        });
    }
    std::optional<ActivityInterval> lastInterval()
    {
        const std::vector<ActivityInterval> all = intervals();
        if (all.empty())
            return std::nullopt;
        return all.back();
    }
    [[nodiscard]] BrowserTabPoller &poller() { return m_poller; }
    [[nodiscard]] focuskit::AppDatabase &database() { return *m_database; }
    [[nodiscard]] TrackingEngine &engine() { return *m_engine; }

    std::atomic<int> reads = 0;
    std::atomic<int> checks = 0;

private:
    /** The application's own database file, in a folder of this test. */
    static std::unique_ptr<focuskit::AppDatabase> openDatabase(const QTemporaryDir &dir,
                                                               testsupport::ScopedEnvironment &environment)
    {
        environment.set("XDG_DATA_HOME", dir.path().toLocal8Bit());
        return std::make_unique<focuskit::AppDatabase>(focuskit::DatabaseLocation::production());
    }

    QTemporaryDir m_dir;
    testsupport::ScopedEnvironment m_environment;
    std::unique_ptr<focuskit::AppDatabase> m_database;
    X11FrontmostAppMonitor m_front;
    FakeInputIdleSource m_idle;
    FakeSessionStateMonitor m_session;
    BrowserTabPoller m_poller;
    WorkspaceActivitySource m_source;
    std::unique_ptr<TrackingEngine> m_engine;
};

class BrowserTabReadingTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        testsupport::testApplication();
        s_desktop = new BrowserDesktop;
        s_pages = new PageServer;
        if (!s_desktop->start())
            s_error = s_desktop->errorString();
        else if (!s_pages->start())
            s_error = QStringLiteral("the page server did not start");
    }
    static void TearDownTestSuite()
    {
        delete s_pages;
        delete s_desktop;
    }

    void SetUp() override
    {
        ASSERT_TRUE(s_error.isEmpty()) << s_error.toStdString();
        m_accessibility = std::make_unique<AtSpiBrowserAccessibility>(desktop().accessibility(), m_running);
        m_permission = std::make_unique<AutomationPermission>(m_consents, *m_accessibility, m_prompt);
    }

    static BrowserDesktop &desktop() { return *s_desktop; }
    static PageServer &pages() { return *s_pages; }
    AutomationPermission &permission() { return *m_permission; }

    /** The user says yes to this browser in Quillmark's prompt, which switches accessibility on. */
    void consentTo(const QString &bundleId)
    {
        permission().request(bundleId, bundleId, {});
        ASSERT_TRUE(waitFor([&] { return m_prompt.waiting() == 1; }));
        m_prompt.answer(true);
        ASSERT_TRUE(waitFor([&] { return desktop().accessibility().isEnabled() == true; }));
    }

    /** The status readStatus gives, once it came. */
    std::optional<AutomationPermission::Status> statusOf(const QString &bundleId)
    {
        std::optional<AutomationPermission::Status> status;
        permission().readStatus(bundleId, [&](AutomationPermission::Status s) { status = s; });
        EXPECT_TRUE(waitFor([&] { return status.has_value(); }));
        return status;
    }

    /** Starts the browser on these pages, waits until its first page can be read, and brings
        its window to the front; every later step needs that, so callers stop at a failure here. */
    ::testing::AssertionResult startBrowser(Browser &browser, Family family, const QStringList &paths)
    {
        QStringList urls;
        for (const QString &path : paths)
            urls.append(pages().url(path));
        if (!browser.start(desktop(), family, urls))
            return ::testing::AssertionFailure() << browser.errorString().toStdString();
        AtSpiUrlReader reader(desktop().accessibility());
        const QString attribute = family == Family::chromium ? QStringLiteral("URI") : QStringLiteral("DocURL");
        const bool shown = waitFor(
            [&] { return !browser.isRunning() || reader.read(browser.pid(), attribute).url == urls.first(); }, programStartMs);
        if (!browser.isRunning())
            return ::testing::AssertionFailure() << "the browser ended before it showed its first page";
        if (!shown)
            return ::testing::AssertionFailure() << "the browser never showed its first page on the accessibility bus";
        return bringToFront(browser);
    }

    ::testing::AssertionResult bringToFront(const Browser &browser)
    {
        std::optional<QString> windows;
        const bool found = waitFor(
            [&] {
                windows = desktop().display().xdotool({"search", "--onlyvisible", "--pid", QString::number(browser.pid())});
                return windows && !windows->trimmed().isEmpty();
            },
            programStartMs);
        if (!found)
            return ::testing::AssertionFailure() << "the browser showed no window";
        const QString window = windows->split(u'\n', Qt::SkipEmptyParts).constLast();
        if (!desktop().display().activate(window))
            return ::testing::AssertionFailure() << "the browser's window could not be activated";
        return ::testing::AssertionSuccess();
    }

    /** Gives input until seen() holds, waiting twice as long after each try as after the one
        before: a busy browser may drop input while its window is still taking the keyboard, or be
        slow to act on it. Only for input whose repeat does no harm. */
    [[nodiscard]] static bool repeatUntil(const std::function<bool()> &give, const std::function<bool()> &seen, int tries,
                                          int firstWaitMs)
    {
        int waitMs = firstWaitMs;
        for (int attempt = 0; attempt < tries; ++attempt, waitMs *= 2) {
            if (!give())
                return false;
            if (waitFor(seen, waitMs))
                return true;
        }
        return false;
    }

    /** Shows the second tab; how many reads the poller took to report `site` after the key press
        that worked (-1 when it never did). The key selects that tab wherever the browser is, so it
        can be pressed again without overshooting. */
    static int readsUntilSecondTab(TrackingStack &stack, Family family, const Site &site)
    {
        return readsUntilTab(stack, family == Family::gecko ? "alt+2" : "ctrl+2", site, 4);
    }

    /** Presses key (at most `presses` times, see repeatUntil()) until the poller reports site; how
        many reads that took after the press that worked (-1 when none did). A key that moves from
        the tab in front is pressed once: pressed again, it would overshoot. */
    static int readsUntilTab(TrackingStack &stack, const char *key, const Site &site, int presses = 1)
    {
        int readsBefore = 0;
        const auto press = [&] {
            readsBefore = stack.reads;
            return desktop().display().xdotool({"key", key}).has_value();
        };
        const auto reported = [&] { return stack.poller().lastSite() == site; };
        // a single press waits the whole budget; repeated ones start short, for a press that was dropped
        if (repeatUntil(press, reported, presses, presses == 1 ? generousWaitMs : 5000))
            return stack.reads - readsBefore;
        const std::optional<Site> last = stack.poller().lastSite();
        ADD_FAILURE() << "never reported " << site.host.toStdString() << site.path.value_or("").toStdString()
                      << " (last " << (last ? last->path.value_or("").toStdString() : std::string("none")) << ")";
        return -1;
    }

    /** Loads this page in the front tab by typing its address into the address bar, until seen()
        holds; typing is repeated (see repeatUntil()) when a busy browser dropped keys and never
        loaded the page. The browser takes the keys in the order the server queued them, so the
        address is typed into the bar that ctrl+l focused, without waiting in between. */
    [[nodiscard]] static bool loadInFrontTab(const QString &path, const std::function<bool()> &seen)
    {
        const auto type = [&] {
            return desktop().display().xdotool({"key", "ctrl+l"})
                && desktop().display().xdotool({"type", "--delay", "20", pages().url(path)})
                && desktop().display().xdotool({"key", "Return"});
        };
        return repeatUntil(type, seen, 3, 10000);
    }

    /** Asks the poller to read as its fallback timer would, and waits for the read. */
    static void tick(TrackingStack &stack)
    {
        stack.poller().poll();
        EXPECT_TRUE(waitFor([&] { return !stack.poller().isReading(); }));
    }

    /** Waits for the poller to report site; the first site after a start waits as long as the
        start, for a loaded browser may still be building its tree when its first page shows. */
    static void waitForSite(TrackingStack &stack, const Site &site, int timeoutMs = generousWaitMs)
    {
        EXPECT_TRUE(waitFor([&] { return stack.poller().lastSite() == site; }, timeoutMs))
            << "never reported " << site.host.toStdString() << site.path.value_or("").toStdString();
    }

    static void waitForRecordedPath(TrackingStack &stack, const QString &path)
    {
        EXPECT_TRUE(waitFor([&] {
            const std::optional<ActivityInterval> last = stack.lastInterval();
            return last && last->path == path;
        }))
            << "no interval recorded for " << path.toStdString();
    }

    static void expectNoQueryOrFragment(const std::vector<ActivityInterval> &intervals)
    {
        for (const ActivityInterval &interval : intervals) {
            for (const QString &text : {interval.host.value_or(QString()), interval.path.value_or(QString())}) {
                EXPECT_FALSE(text.contains(u'?') || text.contains(u'#') || text.contains(QLatin1String("secret")))
                    << text.toStdString();
            }
        }
    }

    QTemporaryDir m_settingsDir;
    QSettings m_settings{m_settingsDir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat};
    BrowserConsentStore m_consents{m_settings};
    FakeAccessibilityConsentPrompt m_prompt;
    X11RunningApplications m_running;
    std::unique_ptr<AtSpiBrowserAccessibility> m_accessibility;
    std::unique_ptr<AutomationPermission> m_permission;

private:
    static inline BrowserDesktop *s_desktop = nullptr;
    static inline PageServer *s_pages = nullptr;
    static inline QString s_error;
};

} // namespace

TEST_F(BrowserTabReadingTest, ChromiumRecordsHostAndPathOfTheTabInFront)
{
    ASSERT_NO_FATAL_FAILURE(consentTo(QStringLiteral("chromium")));
    Browser chromium;
    ASSERT_TRUE(startBrowser(chromium, Family::chromium, {"/chromium/first?token=secret#part", "/chromium/second?q=secret#x"}));
    EXPECT_EQ(statusOf(QStringLiteral("chromium")), AutomationPermission::Status::granted);

    // no fallback reads: after the first read, the browser's events alone make changes seen
    TrackingStack stack(desktop().accessibility(), permission());
    waitForSite(stack, {QStringLiteral("127.0.0.1"), QStringLiteral("/chromium/first")}, programStartMs);
    waitForRecordedPath(stack, QStringLiteral("/chromium/first"));
    const ActivityInterval recorded = *stack.lastInterval();
    EXPECT_EQ(recorded.bundleId, QStringLiteral("chromium"));
    EXPECT_TRUE(recorded.isBrowser);
    EXPECT_EQ(recorded.host, QStringLiteral("127.0.0.1"));

    // a tab switch, then a page loaded in that tab
    EXPECT_GT(readsUntilSecondTab(stack, Family::chromium, {QStringLiteral("127.0.0.1"), QStringLiteral("/chromium/second")}),
              0);
    waitForRecordedPath(stack, QStringLiteral("/chromium/second"));
    const Site third{QStringLiteral("127.0.0.1"), QStringLiteral("/chromium/third")};
    EXPECT_TRUE(loadInFrontTab(QStringLiteral("/chromium/third?q=secret"), [&] { return stack.poller().lastSite() == third; }));
    waitForRecordedPath(stack, QStringLiteral("/chromium/third"));
    expectNoQueryOrFragment(stack.intervals());

    // a browser that hangs: its read times out on the worker while the main thread goes on, and
    // it is given up instead of costing a timeout at every read
    ASSERT_EQ(::kill(pid_t(chromium.pid()), SIGSTOP), 0);
    const auto resume = qScopeGuard([&] { ::kill(pid_t(chromium.pid()), SIGCONT); });
    const int readsBeforeHang = stack.reads;
    stack.poller().poll();
    ASSERT_TRUE(waitFor([&] { return stack.reads > readsBeforeHang && stack.poller().isReading(); }));
    int ticksWhileReading = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ticksWhileReading += stack.poller().isReading() ? 1 : 0; });
    ticker.start(50);
    ASSERT_TRUE(waitFor([&] { return !stack.poller().isReading(); }));
    EXPECT_GT(ticksWhileReading, 0);
    const int readsAfterFailure = stack.reads;
    tick(stack);
    tick(stack);
    EXPECT_EQ(stack.reads, readsAfterFailure);
}

TEST_F(BrowserTabReadingTest, FirefoxReportsOnlyTheShowingTabOfSeveral)
{
    ASSERT_NO_FATAL_FAILURE(consentTo(QStringLiteral("firefox-esr")));
    Browser firefox;
    ASSERT_TRUE(startBrowser(firefox, Family::gecko,
                             {"/firefox/one?token=secret#a", "/firefox/two?token=secret#b", "/firefox/three?token=secret#c"}));
    EXPECT_EQ(statusOf(QStringLiteral("firefox-esr")), AutomationPermission::Status::granted);

    // a loaded Firefox may still be building its tree at the first read: the fallback reads until
    // its first event, as for a user
    TrackingStack stack(desktop().accessibility(), permission(), BrowserTabPoller::defaultFallbackIntervalMs);
    const Site one{QStringLiteral("127.0.0.1"), QStringLiteral("/firefox/one")};
    waitForSite(stack, one, programStartMs);
    // the documents of the tabs behind are in the tree too; later reads must not pick them
    tick(stack);
    tick(stack);
    EXPECT_EQ(stack.poller().lastSite(), one);
    waitForRecordedPath(stack, QStringLiteral("/firefox/one"));

    // seen through the browser's events: a tab switch, then a page loaded in that tab
    EXPECT_GT(readsUntilSecondTab(stack, Family::gecko, {QStringLiteral("127.0.0.1"), QStringLiteral("/firefox/two")}), 0);
    waitForRecordedPath(stack, QStringLiteral("/firefox/two"));
    const Site four{QStringLiteral("127.0.0.1"), QStringLiteral("/firefox/four")};
    EXPECT_TRUE(loadInFrontTab(QStringLiteral("/firefox/four?token=secret"), [&] { return stack.poller().lastSite() == four; }));
    waitForRecordedPath(stack, QStringLiteral("/firefox/four"));
    expectNoQueryOrFragment(stack.intervals());

    // back and forth between tabs read before, whose pages are remembered (the second tab's first
    // page is gone: its document left the tree)
    EXPECT_GT(readsUntilTab(stack, "ctrl+Prior", one), 0);
    EXPECT_GT(readsUntilTab(stack, "ctrl+Next", four), 0);
    EXPECT_GT(readsUntilTab(stack, "ctrl+Prior", one), 0);
}

TEST_F(BrowserTabReadingTest, ABrowserThatSendsNoEventsIsReadByTheFallback)
{
    ASSERT_NO_FATAL_FAILURE(consentTo(QStringLiteral("chromium")));
    Browser chromium;
    ASSERT_TRUE(startBrowser(chromium, Family::chromium, {"/silent/first", "/silent/second"}));

    TrackingStack stack(desktop().accessibility(), permission(), 1000, Events::dropped);
    waitForSite(stack, {QStringLiteral("127.0.0.1"), QStringLiteral("/silent/first")}, programStartMs);
    EXPECT_GT(readsUntilSecondTab(stack, Family::chromium, {QStringLiteral("127.0.0.1"), QStringLiteral("/silent/second")}),
              0);
    EXPECT_TRUE(stack.poller().isFallbackPolling());
}

TEST_F(BrowserTabReadingTest, TheWayToAClosedWindowsPageIsForgotten)
{
    ASSERT_NO_FATAL_FAILURE(consentTo(QStringLiteral("chromium")));
    Browser chromium;
    ASSERT_TRUE(startBrowser(chromium, Family::chromium, {"/windows/first"}));
    AtSpiUrlReader reader(desktop().accessibility());
    // as the tab reader listens: Chromium tells which window is in front only while someone does
    reader.watch(chromium.pid(), [] {});
    const auto frontUrl = [&] { return reader.read(chromium.pid(), QStringLiteral("URI")).url; };
    ASSERT_EQ(frontUrl(), pages().url(QStringLiteral("/windows/first")));
    EXPECT_EQ(reader.rememberedWindows(), 1);

    const std::optional<QString> firstWindow = desktop().display().xdotool({"getactivewindow"});
    ASSERT_TRUE(desktop().display().xdotool({"key", "ctrl+n"}));
    ASSERT_TRUE(waitFor([&] { return desktop().display().xdotool({"getactivewindow"}) != firstWindow; }));
    ASSERT_TRUE(loadInFrontTab(QStringLiteral("/windows/second"),
                               [&] { return frontUrl() == pages().url(QStringLiteral("/windows/second")); }));
    EXPECT_EQ(reader.rememberedWindows(), 2);

    // the first window comes to the front a moment before the second one leaves the tree
    ASSERT_TRUE(desktop().display().xdotool({"key", "ctrl+shift+w"}));
    EXPECT_TRUE(waitFor(
        [&] { return frontUrl() == pages().url(QStringLiteral("/windows/first")) && reader.rememberedWindows() == 1; }));
}

// Accessibility turned off after the browser was allowed (the README's uninstall step does it): no
// site is read, and a session that counts websites is told so instead of counting drift in silence.
TEST_F(BrowserTabReadingTest, WithAccessibilityOffNothingIsReadOrRecordedAndASessionOfWebsitesIsTold)
{
    m_consents.setConsent(QStringLiteral("chromium"), BrowserConsentStore::Consent::granted);
    // a desktop without assistive technologies; Quillmark itself never switches accessibility off
    QDBusMessage off = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Set"));
    off << QStringLiteral("org.a11y.Status") << QStringLiteral("IsEnabled") << QVariant::fromValue(QDBusVariant(false));
    ASSERT_EQ(desktop().sessionBus().call(off).type(), QDBusMessage::ReplyMessage);
    const auto restore = qScopeGuard([] { desktop().accessibility().enable(); });

    Browser chromium;
    ASSERT_TRUE(chromium.start(desktop(), Family::chromium, {pages().url(QStringLiteral("/chromium/off?token=secret"))}));
    ASSERT_TRUE(bringToFront(chromium));
    EXPECT_EQ(statusOf(QStringLiteral("chromium")), AutomationPermission::Status::accessibilityOff);

    TrackingStack stack(desktop().accessibility(), permission(), 200);
    Settings settings(m_settingsDir.filePath(QStringLiteral("Quillmark.ini")));
    FocusModel model({stack.database(), settings, {}});
    FakeNotificationSink notifications;
    UnseenSitesNotice notice(model, stack.engine(), permission(), notifications);
    focuskit::Goal goal;
    goal.id = QStringLiteral("G");
    goal.name = QStringLiteral("Review");
    goal.colorHex = QStringLiteral("#4CD676");
    focuskit::Session session;
    session.id = QStringLiteral("S");
    session.goalId = goal.id;
    session.startedAt = now();
    session.plannedSeconds = 1500;
    stack.database().startSession(session, goal, {{QStringLiteral("T"), goal.id, focuskit::TargetKind::site, std::nullopt,
                                                   QStringLiteral("127.0.0.1"), std::nullopt, session.startedAt}});
    model.refresh();

    ASSERT_TRUE(waitFor([&] { return stack.checks >= 3; }));
    EXPECT_EQ(stack.reads, 0);
    const std::optional<ActivityInterval> recorded = stack.lastInterval();
    ASSERT_TRUE(recorded);
    EXPECT_EQ(recorded->bundleId, QStringLiteral("chromium"));
    EXPECT_EQ(recorded->host, std::nullopt);
    EXPECT_EQ(recorded->path, std::nullopt);
    const QString told = unseenSitesSentence(recorded->appName.value_or(QString()), true,
                                             AutomationPermission::Status::accessibilityOff);
    ASSERT_TRUE(waitFor([&] { return model.sitesWarning() == told; })) << model.sitesWarning().toStdString();
    ASSERT_EQ(notifications.posted().size(), 1);
    EXPECT_EQ(notifications.posted().front().body, told);
}
