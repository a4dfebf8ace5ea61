// Every kind of control the windows use, pressed by a click and by each accessibility action it
// offers: the action has the click's effect, or the control offers no such action.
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

struct Case
{
    const char *name;
    /** QML in a column of the window; the control pressed is named "control", and what its
        handlers do goes into the window's `log`. */
    const char *content;
    /** Whether a click leaves the window as it was (a disabled control). */
    bool inert = false;
};

void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.name;
}

std::unique_ptr<QObject> open(const Case &c)
{
    std::unique_ptr<QObject> object = testsupport::createQml(QStringLiteral(R"(
        import QtQuick
        import QtQuick.Controls
        import Quillmark
        Window {
            id: window
            width: 320; height: 320
            property string log
            Column { x: 10; y: 10; spacing: 6
                %1
            }
        })").arg(QString::fromUtf8(c.content)));
    if (auto *window = qobject_cast<QQuickWindow *>(object.get()))
        testsupport::renderWindow(*window);
    // as when a screen reader connects: the window's controls join the tree
    QAccessible::setActive(true);
    return object;
}

/** What the window shows of its controls' state: the log, and the checked state, current index
    and shown popup of every named object. */
QString effect(QObject &window)
{
    QStringList parts{window.property("log").toString()};
    for (QObject *object : window.findChildren<QObject *>()) {
        if (object->objectName().isEmpty())
            continue;
        QString part = object->objectName();
        for (const char *property : {"checked", "currentIndex", "visible"}) {
            if (const QVariant value = object->property(property); value.isValid())
                part += u' ' + QString::fromLatin1(property) + u'=' + value.toString();
        }
        if (auto *popup = object->property("popup").value<QObject *>())
            part += QStringLiteral(" popup=") + popup->property("visible").toString();
        parts += part;
    }
    return parts.join(u'|');
}

QQuickItem *control(QObject &window)
{
    auto *item = window.findChild<QQuickItem *>(QStringLiteral("control"));
    // a menu's entry can be pressed once the menu is open
    if (auto *menu = window.findChild<QObject *>(QStringLiteral("menu")))
        std::ignore = QTest::qWaitFor([&] { return menu->property("opened").toBool(); });
    return item;
}

class ControlActionsTest : public ::testing::TestWithParam<Case>
{
protected:
    void SetUp() override { testsupport::testQmlEngine(); }
};

TEST_P(ControlActionsTest, EachActionDoesWhatAClickDoes)
{
    const Case &c = GetParam();
    QString clicked;
    QStringList offered;
    {
        const std::unique_ptr<QObject> window = open(c);
        ASSERT_TRUE(window);
        QQuickItem *pressed = control(*window);
        ASSERT_TRUE(pressed);
        const QString before = effect(*window);
        const QPointF centre = pressed->mapToScene(QPointF(pressed->width() / 2, pressed->height() / 2));
        QTest::mouseClick(pressed->window(), Qt::LeftButton, {}, centre.toPoint());
        clicked = effect(*window);
        if (c.inert)
            EXPECT_EQ(clicked, before);
        else
            ASSERT_NE(clicked, before) << "the click did nothing to compare with";
        QAccessibleInterface *element = QAccessible::queryAccessibleInterface(pressed);
        ASSERT_TRUE(element && element->actionInterface());
        offered = element->actionInterface()->actionNames();
        EXPECT_TRUE(offered.contains(QAccessibleActionInterface::pressAction())) << offered.join(u',').toStdString();
        EXPECT_EQ(offered.contains(QAccessibleActionInterface::toggleAction()), pressed->property("checkable").toBool())
            << offered.join(u',').toStdString();
    }
    for (const QString &action : {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction()}) {
        if (!offered.contains(action))
            continue;
        SCOPED_TRACE(action.toStdString());
        const std::unique_ptr<QObject> window = open(c);
        ASSERT_TRUE(window);
        QQuickItem *pressed = control(*window);
        ASSERT_TRUE(pressed);
        QAccessible::queryAccessibleInterface(pressed)->actionInterface()->doAction(action);
        EXPECT_EQ(effect(*window), clicked);
    }
}

const Case cases[] = {
    {"Button", R"(Button { objectName: "control"; text: "Insights"; onClicked: window.log += "clicked" })"},
    {"AccentButton", R"(AccentButton { objectName: "control"; text: "Save"; onClicked: window.log += "clicked" })"},
    {"SymbolButton",
     R"(SymbolButton { objectName: "control"; symbol: "gearshape"; help: "Settings"; onClicked: window.log += "clicked" })"},
    {"TextLink", R"(TextLink { objectName: "control"; text: "Manage"; onClicked: window.log += "clicked" })"},
    {"BareButton",
     R"(AbstractButton { objectName: "control"; text: "Pip"; width: 40; height: 24
                         onClicked: window.log += "clicked"; onPressed: window.log += "pressed " })"},
    {"CheckBox",
     R"(CheckBox { objectName: "control"; text: "Launch at login"
                   onToggled: window.log += "toggled "; onClicked: window.log += "clicked" })"},
    {"Switch",
     R"(Switch { objectName: "control"; text: "Track websites"; checked: true
                 onToggled: window.log += "toggled "; onClicked: window.log += "clicked" })"},
    // the other choice of the group gives way, as on a click
    {"RadioButton",
     R"(RadioButton { objectName: "light"; text: "Light"; checked: true }
        RadioButton { objectName: "control"; text: "Dark"; onToggled: window.log += "toggled" })"},
    // a chosen one stays chosen: no toggle, only the click
    {"ChosenRadioButton",
     R"(RadioButton { objectName: "control"; text: "Light"; checked: true
                      onToggled: window.log += "toggled "; onClicked: window.log += "clicked" }
        RadioButton { objectName: "dark"; text: "Dark" })"},
    {"TabButton",
     R"(TabBar { objectName: "tabs"; width: 200
            TabButton { text: "Apps" }
            TabButton { objectName: "control"; text: "Websites"; onClicked: window.log += "clicked" } })"},
    {"CheckableButton",
     R"(Button { objectName: "control"; text: "Custom"; checkable: true; onToggled: window.log += "toggled" })"},
    {"ComboBox", R"(ComboBox { objectName: "control"; width: 120; model: ["Day", "Week", "Month"] })"},
    {"MenuItem",
     R"(Item { width: 200; height: 120
            AppMenu { objectName: "menu"; Component.onCompleted: open()
                AppMenuItem { objectName: "control"; text: "Rename"; onTriggered: window.log += "triggered" } } })"},
    {"DisabledButton",
     R"(Button { objectName: "control"; text: "Start session"; enabled: false; onClicked: window.log += "clicked" })",
     true},
};

INSTANTIATE_TEST_SUITE_P(Controls, ControlActionsTest, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

} // namespace

namespace {

// A scroll bar's Increase and Decrease scroll its view a step, as Qt's scroll bars step.
TEST(ControlActionsScrollBarTest, IncreaseAndDecreaseScrollTheView)
{
    testsupport::testQmlEngine();
    const std::unique_ptr<QObject> window = open({"ScrollBar", R"(
        Flickable { objectName: "view"; width: 200; height: 100; contentHeight: 1000
            ScrollBar.vertical: ScrollBar { objectName: "control" } })"});
    ASSERT_TRUE(window);
    auto *view = window->findChild<QQuickItem *>(QStringLiteral("view"));
    QQuickItem *bar = control(*window);
    ASSERT_TRUE(view && bar);
    QAccessibleActionInterface *actions = QAccessible::queryAccessibleInterface(bar)->actionInterface();
    ASSERT_TRUE(actions);
    actions->doAction(QAccessibleActionInterface::increaseAction());
    const qreal stepped = view->property("contentY").toReal();
    EXPECT_GT(stepped, 0);
    actions->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_GT(view->property("contentY").toReal(), stepped);
    actions->doAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(view->property("contentY").toReal(), stepped);
}

} // namespace
