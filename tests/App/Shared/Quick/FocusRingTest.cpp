// FocusRing: the ring is built only while its control has the keyboard, with the control's corners.
#include "tests/App/Support/TestQuick.h"
#include "tests/Support/QtPrinters.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

using namespace quillmark;

TEST(FocusRingTest, TheRingIsBuiltOnFocusAndFollowsTheControlsRadius)
{
    auto object = testsupport::createQml(QStringLiteral(R"(
        import QtQuick
        import Quillmark
        Window {
            id: window
            width: 200; height: 100
            property real corner: 9
            Rectangle {
                objectName: "control"
                x: 20; y: 20; width: 80; height: 30
                activeFocusOnTab: true
                FocusRing { objectName: "ring"; radius: window.corner }
            }
        })"));
    auto *window = qobject_cast<QQuickWindow *>(object.get());
    ASSERT_TRUE(window);
    testsupport::renderWindow(*window);
    QObject *ring = window->findChild<QObject *>(QStringLiteral("ring"));
    ASSERT_TRUE(ring);
    const auto built = [&] { return ring->property("item").value<QObject *>(); };
    EXPECT_FALSE(built());

    window->findChild<QQuickItem *>(QStringLiteral("control"))->forceActiveFocus(Qt::TabFocusReason);
    ASSERT_TRUE(built());
    EXPECT_EQ(built()->property("radius").toDouble(), 9);
    window->setProperty("corner", 15); // a pill's radius follows its height
    EXPECT_EQ(built()->property("radius").toDouble(), 15);
}
