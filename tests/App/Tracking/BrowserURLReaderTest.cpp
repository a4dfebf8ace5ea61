#include "App/Tracking/BrowserURLReader.h"

#include "tests/App/Fakes/FakeTabUrlSource.h"
#include "tests/App/Support/TestApplication.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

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
