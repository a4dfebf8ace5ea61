#include "App/Shared/Accessibility/Accessibility.h"

#include "tests/App/Support/TestQuick.h"
#include "tests/Support/QtPrinters.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace quillmark;

namespace {

class AccessibilityTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::testQmlEngine();
        // as when a screen reader is running: the controls write their own facts
        QAccessible::setActive(true);
    }

    QQuickWindow *open(const char *content)
    {
        m_object = testsupport::createQml(QStringLiteral(R"(
            import QtQuick
            import QtQuick.Controls
            import Quillmark
            Window { width: 300; height: 200; color: "black"
                Column { %1 } })").arg(QString::fromUtf8(content)));
        auto *window = qobject_cast<QQuickWindow *>(m_object.get());
        if (window)
            testsupport::renderWindow(*window);
        return window;
    }

    QAccessibleInterface *element(const char *objectName)
    {
        auto *item = m_object->findChild<QQuickItem *>(QString::fromUtf8(objectName));
        return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    }

    /** The names of the window's elements in tree order. */
    QStringList namesInTree()
    {
        QStringList names;
        const std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *at) {
            for (int i = 0; i < at->childCount(); ++i) {
                QAccessibleInterface *child = at->child(i);
                names += child->text(QAccessible::Name);
                walk(child);
            }
        };
        walk(QAccessible::queryAccessibleInterface(m_object.get()));
        return names;
    }

    std::unique_ptr<QObject> m_object;
};

TEST_F(AccessibilityTest, LabelsAreStaticTextNamedByTheirTextUnlessIgnored)
{
    ASSERT_TRUE(open(R"(
        PlainLabel { objectName: "figure"; text: "2 minutes" }
        PlainLabel { text: "decoration"; Accessible.ignored: true }
        Text { text: "bare"; textFormat: Text.PlainText })"));
    QAccessibleInterface *figure = element("figure");
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->role(), QAccessible::StaticText);
    EXPECT_EQ(figure->text(QAccessible::Name), QStringLiteral("2 minutes"));
    // Qt leaves a bare Text out; an ignored label is left out on purpose
    EXPECT_EQ(namesInTree(), QStringList{QStringLiteral("2 minutes")});
}

// A button writes its text, role and state over `Accessible.*` whenever they change; what
// `Accessibility` gives stays.
TEST_F(AccessibilityTest, FactsStayOnAButtonThatWritesItsOwn)
{
    QQuickWindow *window = open(R"(
        AbstractButton { objectName: "log"; text: "Log it"; Accessibility.name: "Log it, Reading, Tuesday 14:05" }
        AbstractButton { objectName: "dark"; text: "Dark"; Accessibility.checked: true }
        AbstractButton { objectName: "disclosure"; text: "Activity log"; property bool open: false
                         Accessibility.expanded: open }
        PlainLabel { objectName: "clock"; text: "24:13"; Accessibility.name: "Time remaining"
                     Accessibility.value: text })");
    ASSERT_TRUE(window);

    QAccessibleInterface *log = element("log");
    ASSERT_TRUE(log);
    EXPECT_EQ(log->text(QAccessible::Name), QStringLiteral("Log it, Reading, Tuesday 14:05"));
    window->findChild<QQuickItem *>(QStringLiteral("log"))->setProperty("text", QStringLiteral("Logged"));
    EXPECT_EQ(log->text(QAccessible::Name), QStringLiteral("Log it, Reading, Tuesday 14:05"));

    QAccessibleInterface *dark = element("dark");
    EXPECT_TRUE(dark->state().checkable);
    EXPECT_TRUE(dark->state().checked);

    QAccessibleInterface *disclosure = element("disclosure");
    EXPECT_TRUE(disclosure->state().expandable);
    EXPECT_FALSE(disclosure->state().expanded);
    window->findChild<QQuickItem *>(QStringLiteral("disclosure"))->setProperty("open", true);
    EXPECT_TRUE(disclosure->state().expandable);
    EXPECT_TRUE(disclosure->state().expanded);

    QAccessibleInterface *clock = element("clock");
    EXPECT_EQ(clock->text(QAccessible::Name), QStringLiteral("Time remaining"));
    EXPECT_EQ(clock->text(QAccessible::Description), QStringLiteral("24:13"));
}

// A screen reader moves the keyboard with AT-SPI's GrabFocus, which Qt's bridge answers by the
// SetFocus action: a button with our states offers it, as Qt's own do.
TEST_F(AccessibilityTest, AScreenReaderCanGiveTheKeyboardToAButtonWithOurStates)
{
    QQuickWindow *window = open(R"(
        Button { objectName: "qt"; text: "Done"; Accessible.name: text }
        AbstractButton { objectName: "disclosure"; text: "Your goals"; focusPolicy: Qt.TabFocus
                         Accessibility.expanded: false }
        AbstractButton { objectName: "dimmable"; text: "Save & finish"; focusPolicy: Qt.TabFocus
                         Accessibility.dimmable: true })");
    ASSERT_TRUE(window);
    for (const char *name : {"qt", "disclosure", "dimmable"}) {
        SCOPED_TRACE(name);
        QAccessibleInterface *button = element(name);
        ASSERT_TRUE(button);
        QAccessibleActionInterface *actions = button->actionInterface();
        ASSERT_TRUE(actions);
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::setFocusAction()));
        actions->doAction(QAccessibleActionInterface::setFocusAction());
        EXPECT_EQ(window->activeFocusItem(), window->findChild<QQuickItem *>(QString::fromUtf8(name)));
    }
}

// Orca speaks a notification as it shows: each new text of an announcement shows it anew (a show
// event each time Qt's accessibility is on), and no text hides it.
TEST_F(AccessibilityTest, AnAnnouncementShowsAnewForEachText)
{
    ASSERT_TRUE(open(R"(Announcement { objectName: "said" })"));
    auto *item = m_object->findChild<QQuickItem *>(QStringLiteral("said"));
    ASSERT_TRUE(item);
    EXPECT_EQ(element("said")->role(), QAccessible::Notification);
    std::vector<bool> shown;
    QObject::connect(item, &QQuickItem::visibleChanged, item, [&] { shown.push_back(item->isVisible()); });
    for (const char *text : {"Session started", "Time's up", ""})
        item->setProperty("text", QString::fromUtf8(text));
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(element("said")->text(QAccessible::Name), QString());
}

// A screen reader that connects after the windows were made (Orca started later) hears their
// buttons by name too.
TEST(AccessibilityLateTest, ButtonsMadeBeforeAScreenReaderConnectsAreNamed)
{
    testsupport::testQmlEngine();
    if (QAccessible::isActive())
        GTEST_SKIP() << "a screen reader is already connected in this process";
    std::unique_ptr<QObject> window = testsupport::createQml(QStringLiteral(R"(
        import QtQuick
        import QtQuick.Controls
        Window { AbstractButton { objectName: "settings"; text: "Settings"; checkable: true; checked: true } })"));
    ASSERT_TRUE(window);
    QAccessible::setActive(true);
    auto *button = window->findChild<QQuickItem *>(QStringLiteral("settings"));
    QAccessibleInterface *element = QAccessible::queryAccessibleInterface(button);
    EXPECT_EQ(element->text(QAccessible::Name), QStringLiteral("Settings"));
    EXPECT_TRUE(element->state().checked);
    // a text that changes later (a wizard's "Continue", then "Save & finish") names it then
    button->setProperty("text", QStringLiteral("Save & finish"));
    EXPECT_EQ(element->text(QAccessible::Name), QStringLiteral("Save & finish"));
}

} // namespace
