#include "App/Shared/Theme/Palette.h"
#include "App/Tracking/BrowserPermission.h"
#include "tests/App/Support/TestQuick.h"
#include "tests/Support/QtPrinters.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace quillmark {
namespace {

using Status = AutomationPermission::Status;

class QuickEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { testsupport::testQuickApplication(); }
};
::testing::Environment *const quick = ::testing::AddGlobalTestEnvironment(new QuickEnvironment);

BrowserPermission browser(bool scriptable, Status status, bool running = false)
{
    BrowserPermission permission;
    permission.entry.bundleID = QStringLiteral("firefox-esr");
    permission.entry.name = QStringLiteral("Firefox ESR");
    permission.entry.isScriptable = scriptable;
    permission.entry.isRunning = running;
    permission.status = status;
    return permission;
}

/** One row in a 480-wide window on the card colour. */
class OnboardingBrowserRowTest : public ::testing::Test
{
protected:
    void show(const BrowserPermission &permission)
    {
        m_window = testsupport::createQml(QStringLiteral(R"(
            import QtQuick
            import Quillmark
            Window {
                id: host
                required property var browser
                width: 480; height: 80; color: "#171A22"
                OnboardingBrowserRow {
                    objectName: "row"
                    width: parent.width
                    browser: host.browser
                }
            })"), {{QStringLiteral("browser"), QVariant::fromValue(permission)}});
        window = qobject_cast<QQuickWindow *>(m_window.get());
        ASSERT_TRUE(window);
        image = testsupport::renderWindow(*window);
        row = window->findChild<QQuickItem *>(QStringLiteral("row"));
        ASSERT_TRUE(row);
    }

    QQuickItem *item(const char *name) { return window->findChild<QQuickItem *>(QString::fromLatin1(name)); }
    QString status() { return item("status")->property("text").toString(); }
    void click(const char *name)
    {
        QQuickItem *target = item(name);
        ASSERT_TRUE(target && target->isVisible()) << name;
        QTest::mouseClick(window, Qt::LeftButton, {},
                          target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    }

    std::unique_ptr<QObject> m_window;
    QQuickWindow *window = nullptr;
    QQuickItem *row = nullptr;
    QImage image;
};

TEST_F(OnboardingBrowserRowTest, ConnectAsksAndIsAGreenCapsule)
{
    show(browser(true, Status::notDetermined));
    EXPECT_EQ(status(), "Connect to identify websites");
    EXPECT_EQ(item("status")->property("color").value<QColor>(), QColor(Palette::textSecondary));
    EXPECT_FALSE(item("disconnect")->isVisible());
    QQuickItem *connect = item("connect");
    ASSERT_TRUE(connect->isVisible());
    // the capsule's middle, left of the label, is green; it sits at the right edge
    const QPointF left = connect->mapToScene(QPointF(4, connect->height() / 2));
    EXPECT_EQ(image.pixelColor(left.toPoint()), QColor(Palette::green));
    EXPECT_NEAR(connect->mapToScene(QPointF(connect->width(), 0)).x(), 480 - 16, 1);

    QSignalSpy asked(row, SIGNAL(askRequested()));
    QSignalSpy opened(row, SIGNAL(openAndAskRequested()));
    click("connect");
    EXPECT_EQ(asked.count(), 1);
    EXPECT_EQ(opened.count(), 0);
}

TEST_F(OnboardingBrowserRowTest, EachStatusShowsItsControl)
{
    struct Case {
        BrowserPermission browser;
        const char *visible; // the one control shown, or none
        const char *signal;
    };
    const Case cases[] = {
        {browser(true, Status::granted, true), "disconnect", SIGNAL(disconnectRequested())},
        {browser(true, Status::targetNotRunning, false), "connect", SIGNAL(openAndAskRequested())},
        {browser(true, Status::denied), "connect", SIGNAL(askRequested())},
        {browser(true, Status::targetNotRunning, true), nullptr, nullptr},
        {browser(false, Status::notDetermined), nullptr, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.browser.status));
        show(c.browser);
        for (const char *control : {"connect", "disconnect"})
            EXPECT_EQ(item(control)->isVisible(), c.visible && qstrcmp(control, c.visible) == 0) << control;
        if (!c.visible)
            continue;
        QSignalSpy spy(row, c.signal);
        click(c.visible);
        EXPECT_EQ(spy.count(), 1);
    }
}

TEST_F(OnboardingBrowserRowTest, OnlyAReadableConnectedBrowserIsGreen)
{
    show(browser(true, Status::granted, true));
    EXPECT_EQ(status(), "Connected \u00B7 websites can be identified");
    EXPECT_EQ(item("status")->property("color").value<QColor>(), QColor(Palette::green));
    EXPECT_EQ(item("connect")->property("text").toString(), "Connect");

    show(browser(false, Status::granted, true));
    EXPECT_EQ(status(), "App tracking only \u00B7 website access unavailable");
    EXPECT_EQ(item("status")->property("color").value<QColor>(), QColor(Palette::textSecondary));

    show(browser(true, Status::targetNotRunning, false));
    EXPECT_EQ(item("connect")->property("text").toString(), "Open & connect");
}

} // namespace
} // namespace quillmark
