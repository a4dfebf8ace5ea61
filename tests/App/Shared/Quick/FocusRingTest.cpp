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

TEST(FocusRingTest, AroundALinkOrADisclosureTheRingLeavesTheTextClear)
{
    // Both draw their text to their own edge; a ring 4 px wide set 2 or 3 px out covered it.
    for (const char *control : {"TextLink { text: \"Choose apps & sites\" }",
                                "Collapsible { text: \"Your goals\"; PlainLabel { text: \"Your goals\" } }"}) {
        SCOPED_TRACE(control);
        auto object = testsupport::createQml(QStringLiteral(R"(
            import QtQuick
            import Quillmark
            Window {
                readonly property real ringWidth: 2 * Theme.focusHaloWidth + Theme.focusRingWidth
                width: 300; height: 100
                Item { x: 40; y: 30; width: childrenRect.width; height: childrenRect.height; %1 }
            })").arg(QLatin1String(control)));
        auto *window = qobject_cast<QQuickWindow *>(object.get());
        ASSERT_TRUE(window);
        testsupport::renderWindow(*window);
        auto *button = window->contentItem()->childItems().at(0)->childItems().at(0);
        button->forceActiveFocus(Qt::TabFocusReason);
        QQuickItem *ring = nullptr;
        for (QQuickItem *child : button->childItems()) {
            if (child->inherits("QQuickLoader"))
                ring = child;
        }
        ASSERT_TRUE(ring && ring->property("item").value<QObject *>());
        const qreal width = window->property("ringWidth").toReal();
        const QRectF inside = ring->mapRectToScene(ring->boundingRect()).adjusted(width, width, -width, -width);
        for (QQuickItem *text : button->findChildren<QQuickItem *>()) {
            if (!text->inherits("QQuickText") || text->property("text").toString().isEmpty())
                continue;
            const QRectF drawn = text->mapRectToScene(QRectF(0, 0, text->property("contentWidth").toReal(),
                                                             text->property("contentHeight").toReal()));
            EXPECT_TRUE(inside.adjusted(1, 1, -1, -1).contains(drawn))
                << "ring inside x " << inside.left() << ".." << inside.right() << ", text x " << drawn.left() << ".."
                << drawn.right();
        }
    }
}
