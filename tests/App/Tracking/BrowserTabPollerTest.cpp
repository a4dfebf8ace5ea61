#include "App/Tracking/BrowserTabPoller.h"

#include "App/Tracking/BrowserURLReader.h"
#include "tests/App/Fakes/FakeTabUrlSource.h"
#include "tests/App/Support/TestApplication.h"

#include <QTest>

#include <gtest/gtest.h>

#include <atomic>

using namespace quillmark;
using focuskit::Site;
using Outcome = TabUrlSource::Reading::Outcome;

namespace {

const AppIdentity chromium{QStringLiteral("chromium"), QStringLiteral("Chromium"), 4242};
const AppIdentity firefox{QStringLiteral("firefox-esr"), QStringLiteral("Firefox ESR"), 5151};

bool waitUntil(const std::function<bool()> &condition)
{
    return QTest::qWaitFor(condition, 10000);
}

class BrowserTabPollerTest : public ::testing::Test
{
protected:
    BrowserTabPollerTest()
    {
        testsupport::testApplication();
        // the fallback timer stays out of the way; the tests tick by hand
        makePoller(3600 * 1000);
    }

    void makePoller(int fallbackIntervalMs)
    {
        poller.reset();
        auto source = std::make_unique<FakeTabUrlSource>();
        fake = source.get();
        auto reader = std::make_unique<BrowserURLReader>(std::move(source), [this](const QString &) {
            ++permissionChecks;
            return permitted.load();
        });
        poller = std::make_unique<BrowserTabPoller>(std::move(reader), fallbackIntervalMs);
        poller->onSiteChange = [this](const std::optional<Site> &site) { reported.append(site); };
    }

    /** The browser's event, once the reader's worker has begun to watch it, handed to the poller. */
    void sendEvent()
    {
        ASSERT_TRUE(waitUntil([&] { return fake->watchedPid().has_value(); }));
        ASSERT_TRUE(fake->sendEvent());
        QCoreApplication::processEvents();
    }

    /** Nothing more is read until the next tick, event or start: no read in flight, none
        waiting for a burst to end, no fallback timer. */
    [[nodiscard]] bool isQuiet() const
    {
        return !poller->isReading() && !poller->isSettling() && !poller->isFallbackPolling();
    }

    /** One tick, waited for until its read came back. */
    void tick()
    {
        poller->poll();
        ASSERT_TRUE(waitUntil([&] { return !poller->isReading(); }));
    }

    FakeTabUrlSource *fake = nullptr;
    std::atomic<bool> permitted = true;
    std::atomic<int> permissionChecks = 0;
    std::unique_ptr<BrowserTabPoller> poller;
    QList<std::optional<Site>> reported;
};

} // namespace

TEST_F(BrowserTabPollerTest, ReportsASiteOnlyWhenItChanges)
{
    fake->setUrl(QStringLiteral("http://127.0.0.1:8080/docs/page?q=1#top"));
    poller->start(chromium); // polls once at once
    EXPECT_TRUE(poller->isAwaitingFirstRead());
    ASSERT_TRUE(waitUntil([&] { return !poller->isReading(); }));
    EXPECT_FALSE(poller->isAwaitingFirstRead());
    const Site docs{QStringLiteral("127.0.0.1"), QStringLiteral("/docs/page")};
    EXPECT_EQ(reported, (QList<std::optional<Site>>{docs}));
    EXPECT_EQ(poller->lastSite(), docs);
    EXPECT_EQ(fake->lastPid(), 4242);
    EXPECT_EQ(fake->lastAttribute(), QStringLiteral("URI"));

    // a new query or fragment is no new site
    fake->setUrl(QStringLiteral("http://127.0.0.1:8080/docs/page?q=2"));
    tick();
    EXPECT_EQ(reported.size(), 1);

    // a change of path alone is a change
    fake->setUrl(QStringLiteral("http://127.0.0.1:8080/docs/other"));
    tick();
    ASSERT_EQ(reported.size(), 2);

    // no page: reported once as none, then quiet while it stays none
    fake->setReading({Outcome::noPage, {}});
    tick();
    tick();
    ASSERT_EQ(reported.size(), 3);
    EXPECT_EQ(reported.last(), std::nullopt);
}

TEST_F(BrowserTabPollerTest, GivesUpOnABrowserThatFailedUntilRetargeted)
{
    fake->setReading({Outcome::failed, {}});
    poller->start(chromium);
    ASSERT_TRUE(waitUntil([&] { return !poller->isReading(); }));
    EXPECT_EQ(fake->reads(), 1);
    tick();
    tick();
    EXPECT_EQ(fake->reads(), 1);

    // starting again on the same browser changes nothing
    poller->start(chromium);
    tick();
    EXPECT_EQ(fake->reads(), 1);

    // stopped and started again: the reader was reset, the browser is tried again
    fake->setUrl(QStringLiteral("https://example.org/"));
    poller->stop();
    poller->start(chromium);
    ASSERT_TRUE(waitUntil([&] { return !poller->isReading(); }));
    EXPECT_EQ(fake->reads(), 2);
    EXPECT_EQ(poller->lastSite(), (Site{QStringLiteral("example.org"), std::nullopt}));
}

TEST_F(BrowserTabPollerTest, ABrowserNotPermittedIsAskedAgainAtEveryPoll)
{
    permitted = false;
    fake->setUrl(QStringLiteral("https://example.org/a"));
    poller->start(firefox);
    ASSERT_TRUE(waitUntil([&] { return !poller->isReading(); }));
    tick();
    EXPECT_EQ(permissionChecks, 2);
    EXPECT_EQ(fake->reads(), 0);
    // the first read is reported though it found nothing, so a snapshot waiting for it goes out
    EXPECT_EQ(reported, (QList<std::optional<Site>>{std::nullopt}));
    EXPECT_FALSE(poller->isAwaitingFirstRead());

    permitted = true;
    tick();
    EXPECT_EQ(fake->reads(), 1);
    EXPECT_EQ(fake->lastAttribute(), QStringLiteral("DocURL"));
    EXPECT_EQ(poller->lastSite(), (Site{QStringLiteral("example.org"), QStringLiteral("/a")}));
}

TEST_F(BrowserTabPollerTest, BrowserStillStartingIsNotGivenUp)
{
    fake->setReading({Outcome::noApplication, {}});
    poller->start(chromium);
    ASSERT_TRUE(waitUntil([&] { return !poller->isReading(); }));
    fake->setReading({Outcome::noPage, {}});
    tick();
    fake->setUrl(QStringLiteral("https://example.org/"));
    tick();
    EXPECT_EQ(fake->reads(), 3);
    EXPECT_TRUE(poller->lastSite().has_value());
}

TEST_F(BrowserTabPollerTest, ATickWhileAReadIsInFlightIsSkippedNotQueued)
{
    fake->hold();
    fake->setUrl(QStringLiteral("https://example.org/"));
    poller->start(chromium);
    ASSERT_TRUE(waitUntil([&] { return fake->reads() == 1; }));
    poller->poll();
    poller->poll();
    fake->release();
    ASSERT_TRUE(waitUntil([&] { return !poller->isReading(); }));
    tick();
    EXPECT_EQ(fake->reads(), 2);
}

TEST_F(BrowserTabPollerTest, StopWhileReadingDropsTheResult)
{
    fake->hold();
    fake->setUrl(QStringLiteral("https://example.org/"));
    poller->start(chromium);
    ASSERT_TRUE(waitUntil([&] { return fake->reads() == 1; }));
    poller->stop();
    fake->release();
    ASSERT_TRUE(waitUntil([&] { return !poller->isReading(); }));
    EXPECT_TRUE(reported.isEmpty());
    EXPECT_EQ(poller->lastSite(), std::nullopt);

    // nothing is polled while stopped
    tick();
    EXPECT_EQ(fake->reads(), 1);
}

TEST_F(BrowserTabPollerTest, RetargetWhileReadingDropsTheOldResultAndReadsTheNewBrowserRightAfter)
{
    fake->hold();
    fake->setUrl(QStringLiteral("https://first.example/"));
    poller->start(chromium);
    ASSERT_TRUE(waitUntil([&] { return fake->reads() == 1; }));
    // the read of this start waits for the one in flight, whose result is for another browser
    poller->start(firefox);
    fake->setUrl(QStringLiteral("https://second.example/"));
    fake->release();
    ASSERT_TRUE(waitUntil([&] { return !reported.isEmpty(); }));
    EXPECT_EQ(fake->reads(), 2);
    EXPECT_EQ(fake->lastPid(), 5151);
    EXPECT_EQ(reported, (QList<std::optional<Site>>{Site{QStringLiteral("second.example"), std::nullopt}}));
}

TEST_F(BrowserTabPollerTest, ReadsWhenTheBrowserSaysItsPageMayHaveChanged)
{
    fake->setUrl(QStringLiteral("https://example.org/a"));
    poller->start(chromium);
    ASSERT_TRUE(waitUntil([&] { return !poller->isReading() && !reported.isEmpty(); }));
    EXPECT_EQ(fake->watchedPid(), 4242);

    // a burst of events (focus, title, load of one tab switch) is one read
    fake->setUrl(QStringLiteral("https://example.org/b"));
    sendEvent();
    sendEvent();
    sendEvent();
    ASSERT_TRUE(waitUntil([&] { return reported.size() == 2 && isQuiet(); }));
    EXPECT_EQ(reported.last(), (Site{QStringLiteral("example.org"), QStringLiteral("/b")}));
    EXPECT_EQ(fake->reads(), 2);

    // an event while a read is in flight gets one read after it: the change it tells of is not lost
    fake->hold();
    sendEvent();
    ASSERT_TRUE(waitUntil([&] { return fake->reads() == 3; }));
    fake->setUrl(QStringLiteral("https://example.org/c"));
    sendEvent();
    ASSERT_TRUE(waitUntil([&] { return !poller->isSettling(); }));
    fake->release();
    ASSERT_TRUE(waitUntil([&] { return isQuiet(); }));
    EXPECT_EQ(fake->reads(), 4);
    EXPECT_EQ(reported.last(), (Site{QStringLiteral("example.org"), QStringLiteral("/c")}));

    // not in front: its events read nothing, but it stays watched, so the events of its coming
    // back are not missed
    poller->stop();
    sendEvent();
    EXPECT_TRUE(isQuiet());
    EXPECT_EQ(fake->reads(), 4);
    EXPECT_EQ(fake->watchedPid(), 4242);
}

TEST_F(BrowserTabPollerTest, FallsBackToPollingUntilTheBrowserSendsAnEvent)
{
    makePoller(20);
    fake->setUrl(QStringLiteral("https://example.org/"));
    poller->start(firefox);
    EXPECT_TRUE(poller->isFallbackPolling());
    ASSERT_TRUE(waitUntil([&] { return fake->reads() >= 3; }));

    sendEvent();
    // events alone drive the reads from now on
    EXPECT_FALSE(poller->isFallbackPolling());
    EXPECT_TRUE(waitUntil([&] { return isQuiet(); }));

    // the process is known to send events the next time it comes to the front
    poller->stop();
    poller->start(firefox);
    EXPECT_FALSE(poller->isFallbackPolling());

    // another browser, whose first event is that of its coming back, seen before the start
    poller->start(chromium);
    EXPECT_TRUE(poller->isFallbackPolling());
    ASSERT_TRUE(waitUntil([&] { return fake->watchedPid() == 4242; }));
    poller->stop();
    ASSERT_TRUE(fake->sendEvent());
    QCoreApplication::processEvents();
    poller->start(chromium);
    EXPECT_FALSE(poller->isFallbackPolling());
}

TEST_F(BrowserTabPollerTest, KnowsBrowsersAndWhichAreReadable)
{
    EXPECT_TRUE(poller->isReadable(QStringLiteral("firefox-esr")));
    EXPECT_TRUE(poller->isBrowser(QStringLiteral("torbrowser")));
    EXPECT_FALSE(poller->isReadable(QStringLiteral("torbrowser")));
    EXPECT_FALSE(poller->isBrowser(QStringLiteral("org.gnome.Nautilus")));
}
