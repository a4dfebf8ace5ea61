// PlainToolTip: a popup exists only while its item wants it, and shows as an eager one would.
#include "tests/App/Support/TestQuick.h"
#include "tests/Support/QtPrinters.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

using namespace quillmark;

TEST(PlainToolTipTest, ThePopupIsBuiltOverItsItemWhileWantedAndGoesWhenHidden)
{
    auto object = testsupport::createQml(QStringLiteral(R"(
        import QtQuick
        import Quillmark
        Window {
            id: window
            width: 300; height: 200
            property bool wanted: false
            property string tip: "Figma <b>Desktop</b>"
            Rectangle {
                objectName: "explained"
                x: 100; y: 100; width: 40; height: 20
                PlainToolTip { objectName: "tip"; visible: window.wanted; text: window.tip }
            }
        })"));
    auto *window = qobject_cast<QQuickWindow *>(object.get());
    ASSERT_TRUE(window);
    testsupport::renderWindow(*window);
    QObject *tip = window->findChild<QObject *>(QStringLiteral("tip"));
    ASSERT_TRUE(tip);
    const auto built = [&] { return tip->property("toolTip").value<QObject *>(); };
    const auto popups = [&] {
        const QList<QObject *> all = window->findChildren<QObject *>();
        return std::count_if(all.begin(), all.end(), [](QObject *o) { return o->inherits("QQuickToolTip"); });
    };
    EXPECT_FALSE(built());
    EXPECT_EQ(popups(), 0);

    QElapsedTimer shown;
    shown.start();
    window->setProperty("wanted", true);
    const QPointer<QObject> popup = built();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->property("parent").value<QQuickItem *>(), window->findChild<QQuickItem *>(QStringLiteral("explained")));
    // every tooltip waits the same before it shows (a coarse timer fires up to 5 % early)
    QCoreApplication::processEvents();
    EXPECT_FALSE(popup->property("opened").toBool());
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup->property("opened").toBool(); }));
    EXPECT_GE(shown.elapsed(), popup->property("delay").toInt() * 0.95);
    auto *label = popup->property("contentItem").value<QQuickItem *>();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->property("text").toString(), u"Figma <b>Desktop</b>"_s);
    EXPECT_EQ(label->property("textFormat").toInt(), int(Qt::PlainText));
    window->setProperty("tip", u"Figma"_s);
    EXPECT_EQ(label->property("text").toString(), u"Figma"_s);

    window->setProperty("wanted", false);
    EXPECT_FALSE(built());
    EXPECT_TRUE(QTest::qWaitFor([&] { return popup.isNull(); }));
    EXPECT_EQ(popups(), 0);

    // wanted again, and hidden before the delay ran out: built, never shown, gone
    window->setProperty("wanted", true);
    const QPointer<QObject> early = built();
    ASSERT_TRUE(early);
    window->setProperty("wanted", false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return early.isNull(); }));
}
