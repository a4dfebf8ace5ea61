// The keyboard in scrolling views and popups: KeyScroller, PopupFocus and KeyboardFocus in a real
// offscreen window, driven by key presses.
#include "App/Shared/Keyboard/KeyboardFocus.h"

#include "tests/App/Support/KeyboardWalk.h"
#include "tests/App/Support/TestQuick.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace quillmark;

namespace {

/** A 200 px view over a column of 12 buttons 40 px high, the last holding a list 80 px high of
    6 more; then two buttons that open a popup each. */
const char *const scrollingWindow = R"(
    import QtQuick
    import QtQuick.Controls
    import Quillmark
    Window {
        width: 300; height: 300
        Flickable {
            id: outer
            objectName: "outer"
            width: 300; height: 200
            contentHeight: column.height
            clip: true
            KeyScroller { flickable: outer }
            Column {
                id: column
                width: 300
                Repeater {
                    model: 12
                    delegate: Button { required property int index; objectName: "row" + index; text: "Row " + index; width: 300; height: 40 }
                }
                ListView {
                    id: inner
                    objectName: "inner"
                    width: 300; height: 80
                    clip: true
                    model: 6
                    delegate: Button { required property int index; objectName: "inner" + index; text: "Inner " + index; width: 300; height: 40 }
                    KeyScroller { flickable: inner }
                }
            }
        }
        Row {
            y: 220
            Button { id: first; objectName: "openFirst"; text: "First"; onClicked: firstPopup.open() }
            Button { id: second; objectName: "openSecond"; text: "Second"; onClicked: secondPopup.open() }
        }
        Popup {
            id: firstPopup
            objectName: "firstPopup"
            focus: true
            Row { Button { objectName: "firstInside"; text: "A" } Button { text: "B" } }
            PopupFocus { popup: firstPopup }
        }
        Popup {
            id: secondPopup
            objectName: "secondPopup"
            focus: true
            Button { objectName: "secondInside"; text: "C" }
            PopupFocus { popup: secondPopup }
        }
    })";

class KeyboardFocusTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = testsupport::createQml(QString::fromUtf8(scrollingWindow));
        window = qobject_cast<QQuickWindow *>(root.get());
        ASSERT_TRUE(window);
        testsupport::renderWindow(*window);
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    /** Repeated delegates have no QObject parent: walk the item tree. */
    QQuickItem *item(const QString &name) const { return itemIn(window->contentItem(), name); }
    static QQuickItem *itemIn(QQuickItem *under, const QString &name)
    {
        for (QQuickItem *child : under->childItems()) {
            if (child->objectName() == name)
                return child;
            if (QQuickItem *found = itemIn(child, name))
                return found;
        }
        return nullptr;
    }
    double contentY(const char *view) const { return item(QString::fromLatin1(view))->property("contentY").toDouble(); }
    QString focusName() const { return window->activeFocusItem() ? window->activeFocusItem()->objectName() : QString(); }
    bool opened(const char *popup) const
    {
        return window->findChild<QObject *>(QString::fromLatin1(popup))->property("opened").toBool();
    }

    std::unique_ptr<QObject> root;
    QQuickWindow *window = nullptr;
};

TEST_F(KeyboardFocusTest, TabShowsEveryStopWholeAndNestedViewsFollowFromTheInsideOut)
{
    item(QStringLiteral("row0"))->forceActiveFocus(Qt::TabFocusReason);
    int inOuterView = 0;
    for (int press = 0; press < 20 && focusName() != QStringLiteral("openFirst"); ++press) {
        QTest::keyClick(window, Qt::Key_Tab);
        SCOPED_TRACE(focusName().toStdString());
        EXPECT_TRUE(testsupport::shownWhole(*window->activeFocusItem()));
        inOuterView += item(QStringLiteral("outer"))->isAncestorOf(window->activeFocusItem());
    }
    EXPECT_EQ(inOuterView, 11 + 6); // every button, the inner list's last ones included
    EXPECT_GT(contentY("inner"), 0);
    // Shift+Tab back to the top scrolls back
    item(QStringLiteral("row1"))->forceActiveFocus(Qt::BacktabFocusReason);
    QTest::keyClick(window, Qt::Key_Backtab);
    EXPECT_EQ(focusName(), QStringLiteral("row0"));
    EXPECT_EQ(contentY("outer"), 0);
}

TEST_F(KeyboardFocusTest, PageKeysHomeEndAndArrowsScrollTheViewAroundTheFocus)
{
    item(QStringLiteral("row0"))->forceActiveFocus(Qt::TabFocusReason);
    const double last = 12 * 40 + 80 - 200;
    struct Step { Qt::Key key; double expected; };
    for (const Step &s : {Step{Qt::Key_PageDown, 160}, Step{Qt::Key_Down, 200}, Step{Qt::Key_End, last},
                          Step{Qt::Key_PageDown, last}, Step{Qt::Key_Up, last - 40}, Step{Qt::Key_Home, 0}}) {
        QTest::keyClick(window, s.key);
        EXPECT_EQ(contentY("outer"), s.expected) << s.key;
    }
    EXPECT_EQ(focusName(), QStringLiteral("row0")); // the keys scroll; the focus stays
}

TEST_F(KeyboardFocusTest, APopupTakesTheKeyboardClosesOnEscapeAndGivesItBack)
{
    item(QStringLiteral("openFirst"))->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened("firstPopup"); }));
    EXPECT_EQ(focusName(), QStringLiteral("firstInside"));
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opened("firstPopup"); }));
    EXPECT_EQ(focusName(), QStringLiteral("openFirst"));

    // only one is open at a time, whichever way the second was opened
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened("firstPopup"); }));
    QMetaObject::invokeMethod(window->findChild<QObject *>(QStringLiteral("secondPopup")), "open");
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened("secondPopup") && !opened("firstPopup"); }));
    EXPECT_EQ(focusName(), QStringLiteral("secondInside"));
}

TEST_F(KeyboardFocusTest, RecoverPutsALostKeyboardOnTheFirstPlaceThatTakesIt)
{
    const auto places = [](std::initializer_list<QObject *> items) {
        QVariantList list;
        for (QObject *place : items)
            list.append(QVariant::fromValue(place));
        return list;
    };
    QQuickItem *row = item(QStringLiteral("row3"));
    row->forceActiveFocus(Qt::TabFocusReason);
    row->setVisible(false); // as a removed row goes
    EXPECT_TRUE(KeyboardFocus::recover(row, places({nullptr, item(QStringLiteral("row4"))})));
    EXPECT_EQ(focusName(), QStringLiteral("row4"));
    // a keyboard a user can see stays where it is
    EXPECT_FALSE(KeyboardFocus::recover(nullptr, places({item(QStringLiteral("row0"))})));
    EXPECT_EQ(focusName(), QStringLiteral("row4"));
}

} // namespace
