// KeyboardHabits, as prepareQmlEngine installs it for every window.
#include "tests/App/Support/TestQuick.h"
#include "tests/Support/QtPrinters.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace quillmark;

namespace {

std::unique_ptr<QObject> openWindow(const char *content)
{
    std::unique_ptr<QObject> object = testsupport::createQml(QStringLiteral(R"(
        import QtQuick
        import QtQuick.Controls
        Window {
            id: window
            width: 300; height: 200
            property int defaults: 0
            property int presses: 0
            // the window's default action
            Shortcut { sequences: ["Return", "Enter"]; onActivated: window.defaults++ }
            %1
        })").arg(QString::fromUtf8(content)));
    if (auto *window = qobject_cast<QQuickWindow *>(object.get()))
        testsupport::renderWindow(*window);
    return object;
}

QQuickItem *item(QObject &window, const char *name)
{
    return window.findChild<QQuickItem *>(QString::fromUtf8(name));
}

// Return presses the focused button as Space does, never the window's default action over it; in
// a field (no button focused) it is the default action's.
TEST(KeyboardHabitsTest, ReturnPressesTheFocusedButtonElseTheDefaultAction)
{
    std::unique_ptr<QObject> object = openWindow(R"(
        Column {
            Button { objectName: "previousDay"; text: "Previous day"; onClicked: window.presses++ }
            TextField { objectName: "minutes" }
        })");
    auto *window = qobject_cast<QQuickWindow *>(object.get());
    ASSERT_TRUE(window);
    item(*window, "previousDay")->forceActiveFocus(Qt::TabFocusReason);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
        QTest::keyClick(window, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    EXPECT_EQ(window->property("presses").toInt(), 3);
    EXPECT_EQ(window->property("defaults").toInt(), 0);

    item(*window, "minutes")->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(window->property("presses").toInt(), 3);
    EXPECT_EQ(window->property("defaults").toInt(), 1);
}

// Tab onto a control scrolled away brings it into view, so Space never acts on what is not seen.
TEST(KeyboardHabitsTest, TabScrollsTheFocusIntoView)
{
    std::unique_ptr<QObject> object = openWindow(R"(
        Flickable {
            objectName: "scroller"
            anchors.fill: parent
            contentHeight: column.height
            Column {
                id: column
                Button { objectName: "first"; text: "First"; height: 40 }
                Item { width: 10; height: 600 }
                Button { objectName: "last"; text: "Last"; height: 40 }
                Item { width: 10; height: 300 }
            }
        })");
    auto *window = qobject_cast<QQuickWindow *>(object.get());
    ASSERT_TRUE(window);
    QQuickItem *scroller = item(*window, "scroller");
    item(*window, "first")->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window, Qt::Key_Tab);
    ASSERT_TRUE(item(*window, "last")->hasActiveFocus());
    const qreal lastTop = item(*window, "last")->y();
    const qreal shownFrom = scroller->property("contentY").toReal();
    EXPECT_LE(shownFrom, lastTop);
    EXPECT_GE(shownFrom + scroller->height(), lastTop + 40);
    EXPECT_EQ(shownFrom, 680 + 8 - 200); // to its end with room for the ring, not further

    QTest::keyClick(window, Qt::Key_Tab); // around to the top
    ASSERT_TRUE(item(*window, "first")->hasActiveFocus());
    EXPECT_EQ(scroller->property("contentY").toReal(), 0);
}

} // namespace

// The active window that closes lets go of the keyboard, so no screen reader hears a control of a
// closed window as focused; shown again, the keyboard is back on that control.
TEST(KeyboardHabitsTest, AClosedWindowHoldsNoFocusAndGetsItBackWhenShownAgain)
{
    std::unique_ptr<QObject> object = openWindow(R"(Button { objectName: "done"; text: "Done" })");
    auto *window = qobject_cast<QQuickWindow *>(object.get());
    ASSERT_TRUE(window);
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QQuickItem *done = item(*window, "done");
    done->forceActiveFocus(Qt::TabFocusReason);

    window->close();
    EXPECT_FALSE(done->hasActiveFocus());

    window->show();
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_TRUE(QTest::qWaitFor([&] { return done->hasActiveFocus(); }));
}
