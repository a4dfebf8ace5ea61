// The goals window, its editor and the add sheet rendered offscreen over a real FocusModel.
#include "App/Goals/GoalsWindowModel.h"

#include "App/Goals/AddWorkTargetModel.h"
#include "App/Goals/AppPickerListModel.h"

#include "App/Shared/Theme/Palette.h"
#include "App/Shell/Models/FocusModel.h"
#include "tests/App/Shell/ShellRig.h"
#include "tests/App/Support/KeyboardWalk.h"
#include "tests/App/Support/TestQuick.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <functional>

namespace quillmark {
namespace {

class GoalListViewTest : public test::ShellRig
{
protected:
    // before ShellRig makes a plain QCoreApplication
    static void SetUpTestSuite() { testsupport::testQuickApplication(); }

    static GoalEditorModel::Services fixedServices()
    {
        GoalEditorModel::Services services;
        services.listApps = [] { return QList<InstalledApp>{{test::editor, "Editor"}, {test::chat, "Chat"}}; };
        return services;
    }

    /** Shows the window and gives it the keyboard. */
    static void activate(QQuickWindow &window)
    {
        testsupport::renderWindow(window);
        window.requestActivate();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    std::unique_ptr<QQuickWindow> open()
    {
        std::unique_ptr<QObject> object = testsupport::createQml(
            QStringLiteral("import QtQuick\nimport Quillmark\n"
                           "Window { required property GoalsWindowModel goalsModel; width: 520; height: 520\n"
                           "  GoalListView { anchors.fill: parent; model: goalsModel } }"),
            {{QStringLiteral("goalsModel"), QVariant::fromValue(&window)}});
        return std::unique_ptr<QQuickWindow>(qobject_cast<QQuickWindow *>(object.release()));
    }

    /** The dialog window the goals window opened last, if any. */
    static QQuickWindow *dialog(const QQuickWindow &parent)
    {
        QQuickWindow *found = nullptr;
        for (QWindow *candidate : QGuiApplication::topLevelWindows()) {
            if (candidate != &parent && candidate->isVisible() && candidate->modality() == Qt::WindowModal)
                found = qobject_cast<QQuickWindow *>(candidate);
        }
        return found;
    }

    static void click(QQuickWindow &window, const char *objectName)
    {
        auto *item = window.findChild<QQuickItem *>(QString::fromLatin1(objectName));
        ASSERT_TRUE(item) << objectName;
        ASSERT_TRUE(item->isVisible()) << objectName;
        QTest::mouseClick(&window, Qt::LeftButton, {}, item->mapToScene(item->boundingRect().center()).toPoint());
    }

    /** The editor of a new goal, opened from the window's button and given the keyboard. */
    static QQuickWindow *newGoalEditor(QQuickWindow &goals)
    {
        testsupport::renderWindow(goals);
        click(goals, "newGoalButton");
        QQuickWindow *editor = dialog(goals);
        if (editor)
            activate(*editor);
        return editor;
    }

    GoalEditorModel::Services services = fixedServices();
    FocusModel focus{{database, settings, {}, calendar}};
    GoalsWindowModel window{focus, services};
};

TEST_F(GoalListViewTest, EmptyStateOpensTheEditorForANewGoal)
{
    const auto goals = open();
    ASSERT_TRUE(goals);
    testsupport::renderWindow(*goals);
    click(*goals, "createFirstGoalButton");
    ASSERT_NE(window.editor(), nullptr);
    EXPECT_TRUE(window.editor()->isNew());

    QQuickWindow *editor = dialog(*goals);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->transientParent(), goals.get());
    EXPECT_EQ(editor->size(), QSize(520, 600));
    activate(*editor);
    EXPECT_FALSE(editor->findChild<QQuickItem *>(QStringLiteral("deleteButton"))->isVisible());
    EXPECT_FALSE(editor->findChild<QQuickItem *>(QStringLiteral("confirmButton"))->isEnabled());
    EXPECT_LT(editor->findChild<QQuickItem *>(QStringLiteral("confirmButton"))->opacity(), 1) << "looks disabled";

    auto *nameField = editor->findChild<QQuickItem *>(QStringLiteral("nameField"));
    ASSERT_TRUE(nameField);
    nameField->forceActiveFocus();
    for (const char key : QByteArray("Read"))
        QTest::keyClick(editor, key);
    EXPECT_EQ(window.editor()->name(), "Read");
    EXPECT_TRUE(editor->findChild<QQuickItem *>(QStringLiteral("confirmButton"))->isEnabled());
    EXPECT_EQ(editor->findChild<QQuickItem *>(QStringLiteral("confirmButton"))->opacity(), 1);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(window.editor(), nullptr);
    ASSERT_EQ(focus.goals().size(), 1u);
    EXPECT_EQ(focus.goals()[0].name, "Read");
    // gone, not hidden: a window with goals is drawn without making the empty state
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(goals->findChild<QQuickItem *>(QStringLiteral("createFirstGoalButton")));
}

TEST_F(GoalListViewTest, ClosingTheEditorWindowDropsTheDraft)
{
    const auto goals = open();
    QQuickWindow *editor = newGoalEditor(*goals);
    ASSERT_TRUE(editor);
    for (const char key : QByteArray("Draft"))
        QTest::keyClick(editor, key);
    editor->close();
    EXPECT_EQ(window.editor(), nullptr);
    EXPECT_TRUE(focus.goals().empty());
}

// A row is as tall as its lines, wrapped or not, and its Edit button is reached by Tab in the
// rows' order under the goal's name.
TEST_F(GoalListViewTest, EachRowHoldsItsWrappedLinesAndItsEditButtonIsHeardByTheGoalsName)
{
    focuskit::Goal reading = focus.newGoalDraft();
    reading.name = "Read";
    database.saveGoal(reading);
    focuskit::Goal writing = focus.newGoalDraft();
    writing.name = "Write";
    database.saveGoal(writing);
    focus.refresh();
    for (const char *host : {"docs.example.com", "notes.example.com", "library.example.com", "papers.example.com",
                             "drafts.example.com", "archive.example.com", "journal.example.com"})
        focus.addSiteTarget(QString::fromLatin1(host), {}, writing);

    const auto goals = open();
    activate(*goals);
    QAccessible::setActive(true); // offscreen turns it off again; on, the controls get their facts
    QStringList heard;
    for (QQuickItem *stop : testsupport::tabStops(*goals))
        heard.append(testsupport::accessibleName(*stop));
    EXPECT_EQ(testsupport::fromFirst(heard, QStringLiteral("New goal")), (QStringList{"New goal", "Edit Read", "Edit Write"}));

    QList<QQuickItem *> rows;
    const std::function<void(QQuickItem *)> collect = [&](QQuickItem *parent) {
        for (QQuickItem *child : parent->childItems()) {
            if (child->isVisible() && child->property("namesLine").isValid())
                rows.append(child);
            collect(child);
        }
    };
    collect(goals->contentItem());
    std::sort(rows.begin(), rows.end(), [](const QQuickItem *a, const QQuickItem *b) { return a->y() < b->y(); });
    ASSERT_EQ(rows.size(), 2);
    EXPECT_GE(rows[1]->y(), rows[0]->y() + rows[0]->height());
    const auto linesBottom = [](QQuickItem *row) {
        qreal bottom = 0;
        for (QQuickItem *line : row->findChildren<QQuickItem *>()) {
            if (line->isVisible() && line->property("wrapMode").isValid())
                bottom = std::max(bottom, line->mapRectToItem(row, line->boundingRect()).bottom());
        }
        return bottom;
    };
    for (QQuickItem *row : rows) {
        SCOPED_TRACE(row->property("name").toString().toStdString());
        EXPECT_LE(linesBottom(row) + 12, row->height());
    }
    EXPECT_GT(rows[1]->height(), rows[0]->height()) << "the names wrap onto a second line";
}

TEST_F(GoalListViewTest, ColoursAndSymbolsAreOneTabStopEachMovedByTheArrows)
{
    const auto goals = open();
    QQuickWindow *editor = newGoalEditor(*goals);
    ASSERT_TRUE(editor);
    GoalEditorModel &draft = *window.editor();
    const QStringList colors = draft.colors();
    const QStringList symbols = draft.symbols();
    const auto press = [&](Qt::Key key) {
        QTest::keyClick(editor, key);
        return editor->activeFocusItem() ? editor->activeFocusItem()->objectName() : QString();
    };

    // Tab reaches the chosen colour, the arrows choose the next and previous around the row
    editor->findChild<QQuickItem *>(QStringLiteral("nameField"))->forceActiveFocus();
    const int chosen = int(colors.indexOf(draft.colorHex()));
    ASSERT_GE(chosen, 0);
    EXPECT_EQ(press(Qt::Key_Tab), "swatch-" + colors[chosen]);
    const QString next = colors[(chosen + 1) % colors.size()];
    EXPECT_EQ(press(Qt::Key_Right), "swatch-" + next);
    EXPECT_EQ(draft.colorHex(), next);
    EXPECT_EQ(press(Qt::Key_Left), "swatch-" + colors[chosen]);
    EXPECT_EQ(press(Qt::Key_Up), "swatch-" + colors[(chosen + colors.size() - 1) % colors.size()]);
    EXPECT_EQ(press(Qt::Key_Down), "swatch-" + colors[chosen]);
    EXPECT_EQ(draft.colorHex(), colors[chosen]);

    // one Tab on: the symbols, none chosen, are reached at the first; one more leaves them
    EXPECT_EQ(press(Qt::Key_Tab), "symbol-" + symbols[0]);
    EXPECT_EQ(press(Qt::Key_Left), "symbol-" + symbols.last());
    EXPECT_EQ(draft.symbol(), symbols.last());
    EXPECT_FALSE(press(Qt::Key_Tab).startsWith(QStringLiteral("symbol-")));
    // Shift+Tab comes back to the chosen symbol, one stop after the colours
    EXPECT_EQ(press(Qt::Key_Backtab), "symbol-" + symbols.last());
    EXPECT_EQ(press(Qt::Key_Backtab), "swatch-" + colors[chosen]);

    // the Time/Count picker is 140 pt wide, whatever its buttons' style would make it
    click(*editor, "targetSwitch");
    ASSERT_TRUE(draft.hasTarget());
    testsupport::renderWindow(*editor);
    auto *units = editor->findChild<QQuickItem *>(QStringLiteral("unitPicker"));
    ASSERT_TRUE(units);
    EXPECT_EQ(units->width(), 140);
}

TEST_F(GoalListViewTest, TheKeyboardAloneEditsAGoalAndAddsAnAppToItsWorkList)
{
    focuskit::Goal goal = focus.newGoalDraft();
    goal.name = "Write";
    database.saveGoal(goal);
    focus.refresh();
    const auto goals = open();
    activate(*goals);
    const auto focusName = [](QQuickWindow *in) {
        return in->activeFocusItem() ? in->activeFocusItem()->objectName() : QString();
    };
    const auto tabTo = [&](QQuickWindow *in, const char *name) {
        for (int i = 0; i < 40 && focusName(in) != QLatin1String(name); ++i)
            QTest::keyClick(in, Qt::Key_Tab);
        return focusName(in) == QLatin1String(name);
    };

    ASSERT_TRUE(tabTo(goals.get(), "editButton"));
    QTest::keyClick(goals.get(), Qt::Key_Space);
    QQuickWindow *editor = dialog(*goals);
    ASSERT_TRUE(editor);
    activate(*editor);
    EXPECT_EQ(focusName(editor), "nameField"); // the editor opens on its name

    ASSERT_TRUE(tabTo(editor, "addTargetButton"));
    QTest::keyClick(editor, Qt::Key_Space);
    QQuickWindow *sheet = dialog(*goals);
    ASSERT_TRUE(sheet && sheet != editor);
    activate(*sheet);
    EXPECT_EQ(focusName(sheet), "appSearchField"); // the sheet opens on the search
    AddWorkTargetModel &adding = *window.editor()->adding();
    // arrows move through the apps, Space or Return chooses one; Return in the field adds it
    QTest::keyClick(sheet, Qt::Key_Down);
    EXPECT_EQ(focusName(sheet), "appRow");
    QTest::keyClick(sheet, Qt::Key_Down);
    QTest::keyClick(sheet, Qt::Key_Space);
    const QString second = adding.apps()->selectedAppId();
    EXPECT_FALSE(second.isEmpty());
    QTest::keyClick(sheet, Qt::Key_Up);
    QTest::keyClick(sheet, Qt::Key_Return);
    const QString first = adding.apps()->selectedAppId();
    EXPECT_NE(first, second);
    EXPECT_NE(window.editor()->adding(), nullptr) << "Return in the list chooses, it does not add";
    QTest::keyClick(sheet, Qt::Key_Backtab);
    EXPECT_EQ(focusName(sheet), "appSearchField");
    QTest::keyClick(sheet, Qt::Key_Return);
    EXPECT_EQ(window.editor()->adding(), nullptr);
    ASSERT_EQ(focus.targets().at(goal.id).size(), 1u);
    EXPECT_EQ(focus.targets().at(goal.id)[0].bundleId, first);

    // removing the only app leaves the keyboard on "Add", not nowhere
    activate(*editor);
    EXPECT_EQ(focusName(editor), "addTargetButton");
    ASSERT_TRUE(tabTo(editor, "removeTargetButton"));
    QTest::keyClick(editor, Qt::Key_Space);
    EXPECT_EQ(focus.targets().count(goal.id) ? focus.targets().at(goal.id).size() : 0u, 0u);
    EXPECT_TRUE(QTest::qWaitFor([&] { return focusName(editor) == "addTargetButton"; }));

    // closed, the editor gives the keyboard back to the goal's "Edit"
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(window.editor(), nullptr);
    activate(*goals);
    EXPECT_TRUE(QTest::qWaitFor([&] { return focusName(goals.get()) == "editButton"; }));
}

TEST_F(GoalListViewTest, TheKeyboardAloneCreatesAGoalWithATargetThenAddsAWebsite)
{
    const auto goals = open();
    activate(*goals);
    const auto focusName = [](QQuickWindow *in) {
        return in->activeFocusItem() ? in->activeFocusItem()->objectName() : QString();
    };
    const auto tabTo = [&](QQuickWindow *in, const QString &name) {
        for (int i = 0; i < 40 && focusName(in) != name; ++i)
            QTest::keyClick(in, Qt::Key_Tab);
        return focusName(in) == name;
    };
    const auto type = [](QQuickWindow *in, const char *text) {
        for (const char key : QByteArray(text))
            QTest::keyClick(in, key);
    };
    // Space opens a combo box's menu, Down moves to the next entry, Return takes it
    const auto chooseNext = [](QQuickWindow *in) {
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Down, Qt::Key_Return})
            QTest::keyClick(in, key);
    };

    ASSERT_TRUE(tabTo(goals.get(), "createFirstGoalButton"));
    QTest::keyClick(goals.get(), Qt::Key_Return);
    QQuickWindow *editor = dialog(*goals);
    ASSERT_TRUE(editor);
    activate(*editor);
    GoalEditorModel &draft = *window.editor();
    EXPECT_EQ(focusName(editor), "nameField");
    type(editor, "Read");

    // the colours and the symbols are radio groups: Tab to the group, the arrows choose
    ASSERT_TRUE(tabTo(editor, "swatch-" + draft.colorHex()));
    const QString colour = draft.colors()[(draft.colors().indexOf(draft.colorHex()) + 2) % draft.colors().size()];
    QTest::keyClick(editor, Qt::Key_Right);
    QTest::keyClick(editor, Qt::Key_Right);
    EXPECT_EQ(draft.colorHex(), colour);
    const QString symbol = draft.symbols()[5];
    ASSERT_TRUE(tabTo(editor, "symbol-" + draft.symbols()[0]));
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(editor, Qt::Key_Right);
    EXPECT_EQ(draft.symbol(), symbol);
    QTest::keyClick(editor, Qt::Key_Space); // the chosen symbol again clears it
    EXPECT_EQ(draft.symbol(), QString());
    EXPECT_FALSE(editor->activeFocusItem()->property("checked").toBool());
    QTest::keyClick(editor, Qt::Key_Space);

    ASSERT_TRUE(tabTo(editor, "targetSwitch"));
    QTest::keyClick(editor, Qt::Key_Space);
    ASSERT_TRUE(draft.hasTarget());
    const int duration = draft.durationIndex();
    ASSERT_TRUE(tabTo(editor, "durationPicker"));
    chooseNext(editor);
    EXPECT_EQ(draft.durationIndex(), duration + 1);
    ASSERT_TRUE(tabTo(editor, "periodPicker"));
    chooseNext(editor);
    EXPECT_TRUE(draft.weekly());
    EXPECT_EQ(window.editor(), &draft) << "Return in a combo box's menu chooses; it does not save";

    // Return from the name field presses Create
    ASSERT_TRUE(tabTo(editor, "nameField"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(window.editor(), nullptr);
    ASSERT_EQ(focus.goals().size(), 1u);
    const focuskit::Goal stored = focus.goals()[0];
    EXPECT_EQ(stored.name, "Read");
    EXPECT_EQ(stored.colorHex, colour);
    EXPECT_EQ(stored.symbol, symbol);
    EXPECT_TRUE(stored.targetAmount.has_value());
    EXPECT_EQ(stored.targetPeriod, focuskit::TargetPeriod::weekly);

    // the new goal has the keyboard, heard with what its row shows
    activate(*goals);
    ASSERT_EQ(focusName(goals.get()), "editButton");
    QAccessible::setActive(true); // offscreen turns it off again; on, the controls get their facts
    QAccessibleInterface *edit = QAccessible::queryAccessibleInterface(goals->activeFocusItem());
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->text(QAccessible::Name), "Edit Read");
    const QString details = edit->text(QAccessible::Description);
    EXPECT_TRUE(details.contains(QRegularExpression(QStringLiteral(" a week\\. No apps or websites yet, so nothing counts as focus$"))))
        << details.toStdString();

    // edited again: a website with a path, added by Return from its field
    ASSERT_TRUE(tabTo(goals.get(), "editButton"));
    QTest::keyClick(goals.get(), Qt::Key_Space);
    editor = dialog(*goals);
    ASSERT_TRUE(editor);
    activate(*editor);
    ASSERT_TRUE(tabTo(editor, "addTargetButton"));
    QTest::keyClick(editor, Qt::Key_Return);
    QQuickWindow *sheet = dialog(*goals);
    ASSERT_TRUE(sheet && sheet != editor);
    activate(*sheet);
    ASSERT_TRUE(tabTo(sheet, "websiteKindButton"));
    QTest::keyClick(sheet, Qt::Key_Space);
    ASSERT_TRUE(tabTo(sheet, "hostField"));
    type(sheet, "docs.example.com");
    ASSERT_TRUE(tabTo(sheet, "pathField"));
    type(sheet, "guide");
    QTest::keyClick(sheet, Qt::Key_Return);
    EXPECT_EQ(window.editor()->adding(), nullptr);
    ASSERT_EQ(focus.targets().at(stored.id).size(), 1u);
    EXPECT_EQ(focus.targets().at(stored.id)[0].host, "docs.example.com");
    EXPECT_EQ(focus.targets().at(stored.id)[0].pathPrefix, "/guide");
}

// "Aim for an amount" shows its state at a glance on the desktop's light or dark window: off, the
// knob at the left of a grey track; on, at the right of a green one; either track clear of the window.
TEST_F(GoalListViewTest, TheTargetSwitchShowsItsStateOnLightAndDarkWindows)
{
    for (const bool darkDesktop : {false, true}) {
        SCOPED_TRACE(darkDesktop ? "dark" : "light");
        const auto goals = open();
        QQuickWindow *editor = newGoalEditor(*goals);
        ASSERT_TRUE(editor);
        // as a dark desktop's colours reach the window and every control in it
        auto *palette = editor->property("palette").value<QObject *>();
        ASSERT_TRUE(palette);
        if (darkDesktop) {
            for (const auto &[role, colour] : {std::pair{"window", QColor(43, 43, 43)}, {"windowText", QColor(Qt::white)},
                                               {"base", QColor(30, 30, 30)}, {"text", QColor(Qt::white)},
                                               {"button", QColor(53, 53, 53)}, {"buttonText", QColor(Qt::white)}})
                palette->setProperty(role, colour);
        }
        const QColor window = palette->property("window").value<QColor>();
        auto *toggle = editor->findChild<QQuickItem *>(QStringLiteral("targetSwitch"));
        ASSERT_TRUE(toggle);
        auto *track = toggle->property("indicator").value<QQuickItem *>();
        ASSERT_TRUE(track);
        QColor fills[2];
        for (const bool on : {false, true}) {
            if (toggle->property("checked").toBool() != on)
                click(*editor, "targetSwitch");
            ASSERT_EQ(toggle->property("checked").toBool(), on);
            const QImage image = testsupport::renderWindow(*editor);
            const QRectF rect = track->mapRectToScene(track->boundingRect());
            const auto pixel = [&](double x) {
                const double ratio = image.devicePixelRatio();
                return image.pixelColor(int(x * ratio), int(rect.center().y() * ratio));
            };
            const double leftEnd = rect.left() + rect.height() / 2;
            const double rightEnd = rect.right() - rect.height() / 2;
            const QColor knob = pixel(on ? rightEnd : leftEnd);
            const QColor fill = pixel(on ? leftEnd : rightEnd);
            EXPECT_GE(contrastRatio(fill, window), 3.0) << (on ? "on " : "off ") << fill.name().toStdString();
            EXPECT_GE(contrastRatio(knob, fill), 2.5) << (on ? "on " : "off ") << knob.name().toStdString();
            fills[on] = fill;
        }
        EXPECT_NE(fills[0], fills[1]);
        editor->close();
    }
}

TEST_F(GoalListViewTest, StoredGoalEditorAndAddSheetOnBothTabs)
{
    focuskit::Goal goal = focus.newGoalDraft();
    goal.name = "Write";
    database.saveGoal(goal);
    focus.refresh();
    focus.addSiteTarget("example.com", QStringLiteral("/docs"), goal);

    const auto goals = open();
    const QImage list = testsupport::renderWindow(*goals);
    EXPECT_FALSE(list.isNull());
    window.edit(0);
    QQuickWindow *editor = dialog(*goals);
    ASSERT_TRUE(editor);
    testsupport::renderWindow(*editor);
    EXPECT_TRUE(editor->findChild<QQuickItem *>(QStringLiteral("deleteButton"))->isVisible());

    click(*editor, "addTargetButton");
    ASSERT_NE(window.editor()->adding(), nullptr);
    QQuickWindow *sheet = dialog(*goals);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->transientParent(), editor);
    activate(*sheet);
    EXPECT_EQ(window.editor()->adding()->apps()->rowCount(), 2);
    click(*sheet, "websiteKindButton");
    EXPECT_TRUE(window.editor()->adding()->website());
    testsupport::renderWindow(*sheet);

    // a host that cannot be added disables "Add" and says why under the field
    auto *problem = sheet->findChild<QQuickItem *>(QStringLiteral("websiteProblemLine"));
    auto *add = sheet->findChild<QQuickItem *>(QStringLiteral("addButton"));
    ASSERT_TRUE(problem && add);
    EXPECT_FALSE(problem->isVisible());
    click(*sheet, "hostField");
    for (const char key : QByteArray("example.com:8080"))
        QTest::keyClick(sheet, key);
    testsupport::renderWindow(*sheet);
    EXPECT_TRUE(problem->isVisible());
    EXPECT_EQ(problem->property("text").toString(), "Leave out the port number.");
    EXPECT_GT(problem->height(), 0);
    EXPECT_FALSE(add->isEnabled());
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(sheet, Qt::Key_Backspace);
    EXPECT_FALSE(problem->isVisible());
    EXPECT_TRUE(add->isEnabled());

    QTest::keyClick(sheet, Qt::Key_Escape);
    EXPECT_EQ(window.editor()->adding(), nullptr);
}

} // namespace
} // namespace quillmark
