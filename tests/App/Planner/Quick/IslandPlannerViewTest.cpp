#include "App/Planner/IslandWorkPickerModel.h"
#include "App/Planner/PlannerContext.h"
#include "App/Planner/PlannerModel.h"
#include "App/Planner/WorkRuleList.h"
#include "App/Shared/Theme/Palette.h"
#include "App/Shell/Models/DailyShipModel.h"
#include "App/Shell/Models/FocusModel.h"
#include "tests/App/Shell/ShellRig.h"
#include "tests/App/Support/TestQuick.h"
#include "tests/App/Support/Waits.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;

namespace quillmark {
namespace {

using test::chat;
using test::editor;

class QuickEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { testsupport::testQuickApplication(); }
};
::testing::Environment *const quick = ::testing::AddGlobalTestEnvironment(new QuickEnvironment);

QColor at(const QImage &image, QPointF point)
{
    return image.pixelColor(int(point.x() * image.devicePixelRatio()), int(point.y() * image.devicePixelRatio()));
}

/** The planner in a window as wide as the island's content, over a real focus model. */
class IslandPlannerViewTest : public test::ShellRig
{
protected:
    IslandPlannerViewTest() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    ~IslandPlannerViewTest() override { QLocale::setDefault(QLocale::system()); }

    void show()
    {
        m_window = testsupport::createQml(QStringLiteral(R"(
            import QtQuick
            import Quillmark
            Window {
                id: host
                required property PlannerContext context
                width: 416; height: 720; color: "black"
                IslandPlannerView {
                    objectName: "planner"
                    width: parent.width
                    focus: true
                    context: host.context
                    reduceMotion: true
                }
            })"), {{QStringLiteral("context"), QVariant::fromValue(&context)}});
        window = qobject_cast<QQuickWindow *>(m_window.get());
        ASSERT_TRUE(window);
        render();
    }
    void render() { image = testsupport::renderWindow(*window); }
    QRectF sceneRect(QQuickItem *found) { return found->mapRectToScene(found->boundingRect()); }

    PlannerModel &planner() { return *item("planner")->property("planner").value<PlannerModel *>(); }
    QQuickItem *item(const char *name) { return window->findChild<QQuickItem *>(QString::fromLatin1(name)); }
    QPointF centreOf(QQuickItem *found) { return found->mapToScene(QPointF(found->width() / 2, found->height() / 2)); }
    /// Types `text` into the focused item, one key per character.
    void type(const QString &text)
    {
        for (QChar c : text)
            QTest::keyClick(window, c.toLatin1());
    }
    void click(QQuickItem *found) { QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(found).toPoint()); }
    /// What a screen reader says of the item with the keyboard focus.
    QString focusedName()
    {
        // Offscreen has no accessibility backend, so Qt reports it off again at once: turning it on
        // names the controls made since, as it does when a screen reader connects.
        QAccessible::setActive(true);
        QQuickItem *focused = window->activeFocusItem();
        QAccessibleInterface *element = focused ? QAccessible::queryAccessibleInterface(focused) : nullptr;
        return element ? element->text(QAccessible::Name) : QString();
    }
    /// Presses Tab until the focused item is named `name`, at most once around.
    bool tabTo(const QString &name)
    {
        for (int press = 0; press < 60; ++press) {
            if (focusedName() == name)
                return true;
            QTest::keyClick(window, Qt::Key_Tab);
        }
        return false;
    }
    /// The shown item (it and its visual parents visible and not transparent) whose text is exactly `text`.
    QQuickItem *shown(const QString &text) { return shownIn(window->contentItem(), text); }
    static QQuickItem *shownIn(QQuickItem *item, const QString &text)
    {
        if (!item->isVisible() || item->opacity() == 0)
            return nullptr;
        if (item->property("text").toString() == text && item->width() > 0)
            return item;
        for (QQuickItem *child : item->childItems()) {
            if (QQuickItem *found = shownIn(child, text))
                return found;
        }
        return nullptr;
    }

    FocusModel model{FocusModel::Dependencies{database, settings, [](const QString &) { return std::nullopt; }, calendar}};
    DailyShipModel cargo{database, calendar};
    int starts = 0;
    bool startedByKeyboard = false;
    PlannerContext context{PlannerContext::Dependencies{
        model, settings, &cargo,
        test::workPickerSources([this] { return clock; }),
        [this](bool byKeyboard) {
            ++starts;
            startedByKeyboard = byKeyboard;
        },
        {}, {}}};
    std::unique_ptr<QObject> m_window;
    QQuickWindow *window = nullptr;
    QImage image;
};

TEST_F(IslandPlannerViewTest, OpensWithTheDefaultListAndAnEnabledStart)
{
    database.replaceDefaultWorkList({app(editor), app(chat), site("example.com")});
    show();
    EXPECT_TRUE(shown("Focus session"));
    EXPECT_TRUE(shown("3 selected"));
    EXPECT_TRUE(shown("Editor"));
    EXPECT_TRUE(shown(chat)); // not installed by that name: its ID
    EXPECT_FALSE(shown("Keep these for next time?"));
    EXPECT_TRUE(shown("Ends at 11:00"));
    QQuickItem *start = item("startButton");
    EXPECT_TRUE(start->property("usable").toBool());
    EXPECT_EQ(start->opacity(), 1.0);
    EXPECT_EQ(at(image, start->mapToScene({8, start->height() / 2})), Palette::green);
    // The 60m chip is the selected choice: its label is green.
    QQuickItem *sixty = shown("60m");
    ASSERT_TRUE(sixty);
    EXPECT_EQ(sixty->property("labelColor").value<QColor>(), Palette::green);

    // a click leaves the keyboard where it was: the island may collapse
    click(start);
    ASSERT_TRUE(QTest::qWaitFor([&] { return starts == 1; }));
    EXPECT_FALSE(startedByKeyboard);
}

TEST_F(IslandPlannerViewTest, AScrollBarStaysUpOnlyWhileTheBodyIsCutShort)
{
    database.replaceDefaultWorkList({app(editor), site("example.com")});
    show();
    QQuickItem *bar = item("plannerScrollBar");
    ASSERT_TRUE(bar);
    const auto alwaysOn = [&] { return bar->property("policy").toInt() == 2; }; // ScrollBar.AlwaysOn
    EXPECT_TRUE(testsupport::holdsFor([&] { return !alwaysOn(); }, 400)) << "the whole body fits";

    item("planner")->setHeight(300); // the island's largest height, under an update banner
    ASSERT_TRUE(QTest::qWaitFor(alwaysOn));
    render();
    const QRectF body = item("plannerBody")->mapRectToScene(item("plannerBody")->boundingRect());
    EXPECT_LE(body.right(), bar->mapToScene(QPointF(0, 0)).x()) << "the bar covers none of the body";

    item("planner")->setHeight(item("planner")->implicitHeight());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !alwaysOn(); }));
}

TEST_F(IslandPlannerViewTest, CutShortItKeepsTheHeadingTheDurationChipsAndStartInView)
{
    database.replaceDefaultWorkList({app(editor), site("example.com")});
    show();
    item("planner")->setHeight(300); // the island's largest height, under an update banner
    render();
    const QRectF planner = sceneRect(item("planner"));
    const auto inView = [&] { return sceneRect(item("plannerScroller")).contains(sceneRect(item("customChip"))); };
    EXPECT_TRUE(QTest::qWaitFor(inView));
    QQuickItem *heading = shown("Focus session");
    ASSERT_TRUE(heading);
    EXPECT_TRUE(planner.contains(sceneRect(heading)));
    EXPECT_LE(sceneRect(heading).bottom(), sceneRect(item("plannerScroller")).top()) << "not under the scrolled part";
    EXPECT_TRUE(planner.contains(sceneRect(item("startButton"))));
}

TEST_F(IslandPlannerViewTest, NoScrollBarShowsWhileTheIslandOpens)
{
    database.replaceDefaultWorkList({app(editor), site("example.com")});
    show();
    QQuickItem *bar = item("plannerScrollBar");
    const auto barShows = [&] {
        const auto *handle = bar->property("contentItem").value<QQuickItem *>();
        return bar->isVisible() && bar->opacity() > 0 && handle && handle->opacity() > 0;
    };
    // the island grows to the planner's height in a few steps, as its opening does
    const double full = item("planner")->implicitHeight();
    for (double height = 150; height < full; height += (full - 150) / 6) {
        item("planner")->setHeight(height);
        EXPECT_TRUE(testsupport::holdsFor([&] { return !barShows(); }, 30)) << "while at " << height;
    }
    item("planner")->setHeight(full);
    EXPECT_TRUE(testsupport::holdsFor([&] { return !barShows(); }, 600)) << "nor once it came to its height";
}

// A Start that cannot start is dimmed and does nothing, yet Tab stops at it and a screen reader
// hears it as unavailable, with the reason.
TEST_F(IslandPlannerViewTest, AnEmptyPlannerAndAnInvalidCustomDurationDisableStart)
{
    show();
    EXPECT_TRUE(shown("Add the apps and websites you’ll work in."));
    EXPECT_FALSE(shown("Use these every time?"));
    QQuickItem *start = item("startButton");
    EXPECT_FALSE(start->property("usable").toBool());
    EXPECT_DOUBLE_EQ(start->opacity(), 0.55);
    ASSERT_TRUE(tabTo(QStringLiteral("Start session")));
    QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(start);
    ASSERT_TRUE(heard);
    EXPECT_TRUE(heard->state().disabled);
    EXPECT_TRUE(heard->state().focusable);
    EXPECT_EQ(heard->text(QAccessible::Description), u"Choose at least one app or website, and a valid duration."_s);
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_TRUE(testsupport::holdsFor([&] { return starts == 0 && !planner().starting(); }, 20));

    planner().rules()->setRules({app(editor)});
    click(item("customChip"));
    QQuickItem *field = item("customMinutesField");
    ASSERT_TRUE(field->isVisible());
    field->property("field").value<QQuickItem *>()->setProperty("text", "72O");
    render();
    EXPECT_TRUE(shown("Enter whole minutes from 1 to 720, such as 45."));
    EXPECT_FALSE(shown("Ends at 11:00"));
    EXPECT_TRUE(shown("Duration"));
    EXPECT_FALSE(start->property("usable").toBool());
    QQuickItem *box = field->findChild<QQuickItem *>("plannerInputBox");
    EXPECT_EQ(box->property("border").value<QObject *>()->property("color").value<QColor>(), Palette::driftText);
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_TRUE(testsupport::holdsFor([&] { return starts == 0; }, 20)) << starts;
    EXPECT_EQ(settings.islandProgressStyle(), IslandProgressStyle::line); // the default, never written
}

TEST_F(IslandPlannerViewTest, DigitsThenReturnStartASessionAndAStoreRefusalShowsItsText)
{
    database.replaceDefaultWorkList({app(editor)});
    storeRunningSession(3600, true, chat); // behind the model's back: the store refuses the start
    show();
    click(item("customChip"));
    QQuickItem *field = item("customMinutesField")->property("field").value<QQuickItem *>();
    click(field);
    ASSERT_TRUE(field->hasActiveFocus());
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    type("45");
    EXPECT_EQ(planner().duration(), 45);
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !planner().starting(); }));
    render();
    EXPECT_TRUE(shown("Couldn't start the session. A session is already running. End it before starting another."));
    EXPECT_TRUE(item("startError")->isVisible());
    EXPECT_EQ(starts, 0);

    model.refresh();
    model.endSession(focuskit::SessionEndReason::endedEarly);
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return starts == 1; }));
    EXPECT_TRUE(startedByKeyboard) << "the keyboard stays in the island";
    ASSERT_TRUE(model.session());
    EXPECT_EQ(model.session()->plannedSeconds, 45 * 60);
}

TEST_F(IslandPlannerViewTest, StartingShowsItsLook)
{
    database.replaceDefaultWorkList({app(editor)});
    show();
    planner().start();
    render();
    EXPECT_TRUE(shown("Starting…"));
    EXPECT_FALSE(item("startButton")->property("usable").toBool());
    ASSERT_TRUE(QTest::qWaitFor([&] { return starts == 1; }));
}

TEST_F(IslandPlannerViewTest, ThePickerLoadsAppsAndAddsATypedSiteOnReturn)
{
    show();
    click(shown("Choose apps"));
    ASSERT_TRUE(planner().picking());
    EXPECT_FALSE(shown("Focus session"));
    EXPECT_TRUE(shown("Loading apps…"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !planner().picker()->loading(); }));
    render();
    EXPECT_TRUE(shown("Installed apps"));
    EXPECT_TRUE(shown("All websites")); // Firefox is a browser
    click(shown("Editor"));
    EXPECT_EQ(planner().rules()->count(), 1);
    EXPECT_TRUE(item("selectedAppStrip")->isVisible());
    EXPECT_TRUE(shown("1 app · 0 websites"));

    // the bar is shared equally, whatever the tabs' texts
    EXPECT_EQ(item("appsTab")->width(), item("sitesTab")->width());
    click(item("sitesTab"));
    EXPECT_TRUE(shown("No websites yet"));
    QQuickItem *field = item("websiteField")->property("field").value<QQuickItem *>();
    click(field);
    type("Example.ORG/docs");
    QTest::keyClick(window, Qt::Key_Return);
    render();
    EXPECT_TRUE(shown("example.org added"));
    EXPECT_TRUE(shown("Your websites"));
    EXPECT_TRUE(shown("example.org"));
    EXPECT_EQ(field->property("text").toString(), "");
    QTest::keyClick(window, Qt::Key_Return); // an empty field: the message, and never a start
    render();
    EXPECT_TRUE(shown("Enter a website such as example.com."));
    EXPECT_EQ(starts, 0);

    click(shown("Done"));
    EXPECT_FALSE(planner().picking());
    render();
    EXPECT_TRUE(shown("2 selected"));
    EXPECT_TRUE(shown("Use these every time?"));
}

// By keyboard alone: Tab reaches every control in reading order, fields included; Return on a
// button presses that button, never Start; the picker takes the keyboard, its apps are chosen by
// arrows and Space, and closing it gives the keyboard back to the button that opened it.
TEST_F(IslandPlannerViewTest, ByKeyboardAlone)
{
    database.replaceDefaultWorkList({app(editor)});
    show();
    QQuickItem *first = window->contentItem()->nextItemInFocusChain(true);
    ASSERT_TRUE(first);
    first->forceActiveFocus(Qt::TabFocusReason);
    QStringList order;
    for (int press = 0; press < 60 && (order.isEmpty() || window->activeFocusItem() != first); ++press) {
        order += focusedName();
        QTest::keyClick(window, Qt::Key_Tab);
    }
    qsizetype from = 0;
    for (const char *expected : {"Remove Editor", "Choose apps", "Add websites", "60m", "Custom", "Start session"}) {
        from = order.indexOf(QString::fromUtf8(expected), from);
        EXPECT_GE(from, 0) << expected << " not in order in " << order.join(u'|').toStdString();
    }

    ASSERT_TRUE(tabTo("Custom"));
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_TRUE(planner().customDuration());
    EXPECT_EQ(starts, 0);
    QTest::keyClick(window, Qt::Key_Tab);
    EXPECT_EQ(focusedName(), QStringLiteral("Custom duration"));

    ASSERT_TRUE(tabTo("Choose apps"));
    QQuickItem *opener = window->activeFocusItem();
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(planner().picking());
    EXPECT_EQ(focusedName(), QStringLiteral("Back to session")); // the picker's first control
    ASSERT_TRUE(QTest::qWaitFor([&] { return !planner().picker()->loading(); }));
    const auto onARow = [&] {
        return QByteArray(window->activeFocusItem()->metaObject()->className()).startsWith("PlannerAppRow");
    };
    for (int press = 0; press < 30 && !onARow(); ++press)
        QTest::keyClick(window, Qt::Key_Tab);
    ASSERT_TRUE(onARow()); // the list is one Tab stop, on its current row
    const QString current = focusedName();
    QTest::keyClick(window, Qt::Key_Down);
    const QString next = focusedName();
    EXPECT_TRUE(onARow());
    EXPECT_NE(next, current);
    const int before = planner().rules()->count();
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_NE(planner().rules()->count(), before) << next.toStdString() << " was not toggled";

    ASSERT_TRUE(tabTo("Done"));
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_FALSE(planner().picking());
    EXPECT_EQ(window->activeFocusItem(), opener);
    EXPECT_TRUE(opener->property("visualFocus").toBool());

    // "Add websites" opens the picker with the keyboard in the address field, to type at once
    ASSERT_TRUE(tabTo("Add websites"));
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(planner().picking());
    EXPECT_TRUE(QTest::qWaitFor([&] { return focusedName() == QStringLiteral("Website address"); })) << focusedName().toStdString();
    const int sites = planner().rules()->count();
    type("example.org");
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(planner().rules()->count(), sites + 1);
    EXPECT_EQ(starts, 0);
}

TEST_F(IslandPlannerViewTest, AnEmptyCatalogShowsTheEmptyStateAndTheSelectedOnlyFilter)
{
    show();
    planner().rules()->setRules({app("org.example.Gone")});
    planner().openPicker("Apps");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !planner().picker()->loading(); }));
    render();
    EXPECT_TRUE(shown("org.example.Gone")); // kept though not installed
    planner().picker()->setSearch("zzz");
    render();
    EXPECT_TRUE(shown("No matching apps"));
    planner().picker()->setSearch("");
    planner().picker()->setSelectedOnly(true);
    planner().picker()->toggleApp("org.example.Gone");
    render();
    EXPECT_TRUE(shown("No selected apps"));
    EXPECT_TRUE(shown("Selected apps"));
}

} // namespace
} // namespace quillmark
