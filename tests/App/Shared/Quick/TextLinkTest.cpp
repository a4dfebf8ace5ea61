// TextLink, the one text button without a bezel: every window's links behave alike.
#include "tests/App/Support/TestQuick.h"
#include "tests/Support/QtPrinters.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace quillmark;

namespace {

class TextLinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_object = testsupport::createQml(QStringLiteral(R"(
            import QtQuick
            import QtQuick.Controls
            import Quillmark
            Window {
                id: window
                width: 300; height: 200
                property int presses: 0
                Column {
                    x: 20; y: 20
                    spacing: 20
                    Button { objectName: "before"; text: "Before"; focus: true }
                    TextLink { objectName: "link"; text: "Show all 5 goals"; onClicked: window.presses++ }
                }
            })"));
        m_window = qobject_cast<QQuickWindow *>(m_object.get());
        ASSERT_TRUE(m_window);
        testsupport::renderWindow(*m_window);
        m_link = m_window->findChild<QQuickItem *>(QStringLiteral("link"));
        ASSERT_TRUE(m_link);
    }

    int presses() const { return m_window->property("presses").toInt(); }
    QPoint centre() const { return m_link->mapToScene(QPointF(m_link->width() / 2, m_link->height() / 2)).toPoint(); }
    QQuickItem *label() const { return m_link->property("contentItem").value<QQuickItem *>(); }

    std::unique_ptr<QObject> m_object;
    QQuickWindow *m_window = nullptr;
    QQuickItem *m_link = nullptr;
};

// A Tab stop, ringed, pressed by Space, Return and Enter through the button's own handling.
TEST_F(TextLinkTest, TabReachesItAndTheKeysPressIt)
{
    QTest::keyClick(m_window, Qt::Key_Tab);
    ASSERT_EQ(m_window->activeFocusItem(), m_link);
    const QList<QQuickItem *> parts = m_link->childItems();
    EXPECT_TRUE(std::any_of(parts.begin(), parts.end(), [](QQuickItem *part) { return part->property("shown").toBool(); }))
        << "no focus ring shows";

    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(m_window, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    EXPECT_EQ(presses(), 3);
}

// The mouse: a hand cursor and an underline while hovered, dimmed while pressed; a click presses it
// and leaves the keyboard where it was.
TEST_F(TextLinkTest, TheMouseSeesFeedbackAndAClickLeavesTheFocus)
{
    QQuickItem *focused = m_window->activeFocusItem();
    QTest::mouseMove(m_window, centre());
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_link->property("hovered").toBool(); }));
    EXPECT_EQ(m_window->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(label()->property("font").value<QFont>().underline());

    QTest::mousePress(m_window, Qt::LeftButton, {}, centre());
    EXPECT_LT(label()->opacity(), 1.0);
    QTest::mouseRelease(m_window, Qt::LeftButton, {}, centre());
    EXPECT_EQ(label()->opacity(), 1.0);
    EXPECT_EQ(presses(), 1);
    EXPECT_EQ(m_window->activeFocusItem(), focused);
}

// A screen reader hears a button named by the text, once: the label inside is not heard again.
TEST_F(TextLinkTest, IsHeardAsAButtonNamedByItsText)
{
    QAccessible::setActive(true);
    QAccessibleInterface *link = QAccessible::queryAccessibleInterface(m_link);
    ASSERT_TRUE(link);
    EXPECT_EQ(link->role(), QAccessible::Button);
    EXPECT_EQ(link->text(QAccessible::Name), QStringLiteral("Show all 5 goals"));
    EXPECT_EQ(link->childCount(), 0);
    QAccessibleActionInterface *actions = link->actionInterface();
    ASSERT_TRUE(actions);
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(presses(), 1);
}

} // namespace
