#include "App/Shared/Icons/ActivityTargetIcon.h"

#include "App/Shared/Icons/ActivityTargetIconItem.h"
#include "App/Shared/Icons/IconSources.h"
#include "App/Shared/Theme/Palette.h"
#include "App/Shared/Icons/WebsiteIconLoader.h"
#include "tests/App/Fakes/FakeHttpsTransport.h"
#include "tests/App/Support/TestQuick.h"
#include "tests/Support/QtPrinters.h"

#include <QBuffer>
#include <QImage>
#include <QQuickWindow>
#include <QPainter>

#include <gtest/gtest.h>

using namespace quillmark;
using ActivityTargetIcon::Face;
using ActivityTargetIcon::Look;

TEST(ActivityTargetIconTest, PicksTheFirstFaceThatApplies)
{
    struct Case {
        const char *name;
        bool websiteKey, websiteImage, idle, appIcon;
        Look expected;
    };
    for (const Case &c : {
             Case{"installed app", false, false, false, true, {Face::appIcon, {}, 0.06}},
             Case{"app not installed", false, false, false, false, {Face::symbol, "app.dashed", 0}},
             Case{"website loading", true, false, false, true, {Face::symbol, "globe", 0}},
             Case{"website loaded", true, true, false, true, {Face::websiteImage, {}, 0.2}},
             Case{"loaded website while idle", true, true, true, false, {Face::websiteImage, {}, 0.2}},
             Case{"idle with an app", false, false, true, true, {Face::symbol, "moon.zzz", 0}},
             Case{"idle with a loading website", true, false, true, false, {Face::symbol, "moon.zzz", 0}},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ActivityTargetIcon::look(c.websiteKey, c.websiteImage, c.idle, c.appIcon), c.expected);
    }
}

TEST(ActivityTargetIconTest, DrawsTheTileAndItsFaceInset)
{
    testsupport::testQuickApplication();
    QImage red(8, 8, QImage::Format_ARGB32);
    red.fill(Qt::red);
    for (double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const auto painted = [ratio](const Look &look, const QImage &image) {
            QImage canvas(QSize(100, 100) * ratio, QImage::Format_ARGB32_Premultiplied);
            canvas.setDevicePixelRatio(ratio);
            canvas.fill(Qt::transparent);
            QPainter painter(&canvas);
            ActivityTargetIcon::paint(painter, QRectF(0, 0, 100, 100), look, image);
            return canvas;
        };
        const auto at = [ratio](const QImage &image, int x, int y) { return image.pixelColor(int(x * ratio), int(y * ratio)); };

        const QImage website = painted({Face::websiteImage, {}, 0.2}, red);
        EXPECT_EQ(at(website, 50, 50), QColor(Qt::red));
        EXPECT_EQ(at(website, 15, 50), Palette::background); // inside the 20 % inset
        EXPECT_EQ(at(website, 1, 1).alpha(), 0);             // the rounded corner

        const QImage app = painted({Face::appIcon, {}, 0.06}, red);
        EXPECT_EQ(at(app, 10, 50), QColor(Qt::red)); // only a 6 % inset
        EXPECT_EQ(at(app, 3, 50), Palette::background);

        const QImage symbol = painted({Face::symbol, "globe", 0}, QImage());
        EXPECT_EQ(at(symbol, 50, 50), Palette::textSecondary); // the globe's middle line
        EXPECT_EQ(at(symbol, 12, 50), Palette::background);
    }
}

TEST(ActivityTargetIconTest, ANewHostDropsTheOldImageAndIgnoresItsLateAnswer)
{
    QQmlEngine &engine = testsupport::testQmlEngine();
    FakeHttpsTransport transport;
    WebsiteIconLoader loader(transport, [] { return 0.0; });
    IconSources::attach(engine, nullptr, &loader);
    QImage green(16, 16, QImage::Format_ARGB32);
    green.fill(Qt::green);
    QByteArray png;
    QBuffer buffer(&png);
    green.save(&buffer, "PNG");

    auto window = testsupport::createQml(QStringLiteral(
        "import QtQuick\nimport Quillmark\n"
        "Window { width: 40; height: 40; ActivityTargetIcon { objectName: \"icon\"; width: 40; height: 40 } }"));
    auto *quickWindow = qobject_cast<QQuickWindow *>(window.get());
    ASSERT_TRUE(quickWindow);
    auto *icon = quickWindow->findChild<ActivityTargetIconItem *>(QStringLiteral("icon"));
    const auto centre = [&] { return testsupport::renderWindow(*quickWindow).pixelColor(20, 20); };

    icon->setHost(QStringLiteral("first.example.com"));
    icon->setHost(QStringLiteral("second.example.com"));
    ASSERT_EQ(transport.openCount(), 2); // the first load goes on: other icons may share it
    transport.answer(png);               // the first host's answer arrives late
    EXPECT_NE(centre(), QColor(Qt::green));
    transport.answer(png);
    EXPECT_EQ(centre(), QColor(Qt::green));
    IconSources::detach(engine);
}
