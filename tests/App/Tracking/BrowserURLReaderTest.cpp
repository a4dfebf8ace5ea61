#include "App/Tracking/BrowserURLReader.h"

#include "tests/App/Fakes/FakeTabUrlSource.h"
#include "tests/App/Support/TestApplication.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

using namespace quillmark;
using focuskit::Site;

TEST(BrowserURLReaderTest, OnlyTheSiteOfAnHttpAddressSurvives)
{
    const QString longQuery = QStringLiteral("https://example.com/search?") + QString(200000, u'q');
    const QString longPath = QStringLiteral("https://example.com/") + QString(BrowserURLReader::maxAddressChars, u'p');
    struct Case {
        QString address;
        std::optional<Site> expected;
    };
    for (const Case &c : {
             Case{"http://user:secret@127.0.0.1:8080/a/b/?x=1#frag", Site{"127.0.0.1", "/a/b"}},
             Case{"https://www.Example.com/Path#only-fragment", Site{"example.com", "/Path"}},
             Case{longQuery, Site{"example.com", "/search"}},
             Case{longPath, std::nullopt},
             Case{"about:blank", std::nullopt},
             Case{"chrome://settings/", std::nullopt},
             Case{"file:///etc/passwd", std::nullopt},
             Case{"javascript:alert(1)", std::nullopt},
             Case{"http://exa mple.com/", std::nullopt},
             Case{"", std::nullopt},
         }) {
        SCOPED_TRACE(c.address.left(80).toStdString());
        EXPECT_EQ(BrowserURLReader::siteOf(c.address), c.expected);
    }
}

TEST(BrowserURLReaderTest, AnAppWithoutIdOrProcessIsNotRead)
{
    testsupport::testApplication();
    auto source = std::make_unique<FakeTabUrlSource>();
    FakeTabUrlSource *fake = source.get();
    fake->setUrl(QStringLiteral("https://example.org/"));
    BrowserURLReader reader(std::move(source), [](const QString &) { return true; });
    int answers = 0;
    for (const AppIdentity &app : {AppIdentity{std::nullopt, QStringLiteral("X"), 1},
                                   AppIdentity{QStringLiteral("chromium"), QStringLiteral("Chromium"), std::nullopt},
                                   AppIdentity{QStringLiteral("org.gnome.Nautilus"), QStringLiteral("Files"), 1}}) {
        reader.activeSite(app, [&](const std::optional<Site> &site) {
            EXPECT_EQ(site, std::nullopt);
            ++answers;
        });
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return answers == 3; }, 10000));
    EXPECT_EQ(fake->reads(), 0);
}

TEST(BrowserURLReaderTest, EventsThatComeTogetherAreToldOnceAndNoneIsLost)
{
    testsupport::testApplication();
    auto source = std::make_unique<FakeTabUrlSource>();
    FakeTabUrlSource *fake = source.get();
    BrowserURLReader reader(std::move(source), [](const QString &) { return true; });
    int told = 0;
    reader.watch(AppIdentity{QStringLiteral("firefox-esr"), QStringLiteral("Firefox"), 7}, [&] { ++told; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake->watchedPid() == 7; }, 10000));

    // a tab switch: the title and the focus before the main thread runs
    ASSERT_TRUE(fake->sendEvent());
    ASSERT_TRUE(fake->sendEvent());
    ASSERT_TRUE(QTest::qWaitFor([&] { return told == 1; }, 10000));
    // a second telling of that switch would already be posted
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(told, 1);
    // the next burst is told again
    ASSERT_TRUE(fake->sendEvent());
    EXPECT_TRUE(QTest::qWaitFor([&] { return told == 2; }, 10000));
}

// A browser that did not answer rests, longer each time it fails again, and is read again after its
// rest: a busy moment does not end reading for the rest of the stay. A reset ends the rest at once.
TEST(BrowserURLReaderTest, ABrowserThatDidNotAnswerRestsLongerEachTime)
{
    testsupport::testApplication();
    auto source = std::make_unique<FakeTabUrlSource>();
    FakeTabUrlSource *fake = source.get();
    constexpr int restMs = 200;
    BrowserURLReader reader(std::move(source), [](const QString &) { return true; }, restMs);
    const AppIdentity firefox{QStringLiteral("firefox-esr"), QStringLiteral("Firefox"), 7};
    std::optional<Site> last;
    const auto ask = [&] {
        auto answered = std::make_shared<bool>(false);
        reader.activeSite(firefox, [&last, answered](const std::optional<Site> &site) {
            last = site;
            *answered = true;
        });
        return QTest::qWaitFor([&] { return *answered; }, 10000);
    };
    // asks until the source was read `reads` times in all
    const auto askUntilRead = [&](int reads) {
        return QTest::qWaitFor([&] { return ask() && fake->reads() == reads; }, 10000);
    };
    QElapsedTimer clock;
    clock.start();

    fake->setReading({TabUrlSource::Reading::Outcome::failed, {}});
    ASSERT_TRUE(askUntilRead(1));
    ASSERT_TRUE(askUntilRead(2));
    EXPECT_GE(clock.elapsed(), restMs);
    ASSERT_TRUE(askUntilRead(3));
    EXPECT_GE(clock.elapsed(), restMs + 2 * restMs) << "the second rest is longer";

    fake->setUrl(QStringLiteral("https://example.org/back"));
    ASSERT_TRUE(askUntilRead(4));
    EXPECT_EQ(last, (Site{QStringLiteral("example.org"), QStringLiteral("/back")}));

    fake->setReading({TabUrlSource::Reading::Outcome::failed, {}});
    ASSERT_TRUE(askUntilRead(5));
    reader.reset();
    ASSERT_TRUE(ask());
    EXPECT_EQ(fake->reads(), 6) << "still resting after a reset";
}

// Each failure in a row doubles the rest; a browser that answers again starts over from the first,
// so one slow moment later costs a short rest, not the long one it had earned before.
TEST(BrowserURLReaderTest, ABrowserThatAnswersAgainRestsOnlyTheFirstRestAtItsNextFailure)
{
    testsupport::testApplication();
    auto source = std::make_unique<FakeTabUrlSource>();
    FakeTabUrlSource *fake = source.get();
    constexpr int restMs = 200;
    std::atomic<qint64> nowMs{1000};
    BrowserURLReader reader(std::move(source), [](const QString &) { return true; }, restMs,
                            [&nowMs] { return nowMs.load(); });
    const AppIdentity firefox{QStringLiteral("firefox-esr"), QStringLiteral("Firefox"), 7};
    // one read asked and answered at `at`: how often the source was read by then
    const auto readsAt = [&](qint64 at) {
        nowMs = at;
        bool answered = false;
        reader.activeSite(firefox, [&answered](const std::optional<Site> &) { answered = true; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return answered; }, 10000));
        return fake->reads();
    };

    fake->setReading({TabUrlSource::Reading::Outcome::failed, {}});
    ASSERT_EQ(readsAt(1000), 1); // resting until 1200
    EXPECT_EQ(readsAt(1199), 1);
    ASSERT_EQ(readsAt(1200), 2); // until 1600
    EXPECT_EQ(readsAt(1599), 2);
    ASSERT_EQ(readsAt(1600), 3); // until 2400
    EXPECT_EQ(readsAt(2399), 3);

    fake->setUrl(QStringLiteral("https://example.org/"));
    ASSERT_EQ(readsAt(2400), 4);
    fake->setReading({TabUrlSource::Reading::Outcome::failed, {}});
    ASSERT_EQ(readsAt(2400), 5);
    EXPECT_EQ(readsAt(2599), 5);
    EXPECT_EQ(readsAt(2600), 6) << "rested the first rest, not twice the last";
}
