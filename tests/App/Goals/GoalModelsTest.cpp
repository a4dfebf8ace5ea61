// The goals window's models over a real FocusModel and an in-memory database.
#include "App/Goals/GoalsWindowModel.h"

#include "App/Shell/Models/FocusModel.h"
#include "FocusKit/Storage/Sqlite/Connection.h"
#include "tests/App/Shell/ShellRig.h"

#include <QAbstractItemModelTester>
#include <QSet>
#include <QSignalSpy>

namespace quillmark {
namespace {

using focuskit::TargetKind;

class GoalModelsTest : public test::ShellRig
{
protected:
    GoalModelsTest()
    {
        services.appName = [](const QString &bundleId) -> std::optional<QString> {
            if (bundleId == test::editor)
                return QStringLiteral("Editor");
            return std::nullopt;
        };
        services.listApps = [] {
            return QList<InstalledApp>{{test::editor, "Editor"}, {test::chat, "Chat"}};
        };
    }

    /** Makes every write to "goal" fail, as a full disk or a locked file would. */
    void refuseGoalWrites()
    {
        database.write([](focuskit::Connection &db) {
            for (const char *event : {"INSERT", "UPDATE", "DELETE"}) {
                db.execute(QStringLiteral("CREATE TEMP TRIGGER refuse_%1 BEFORE %1 ON goal "
                                          "BEGIN SELECT RAISE(ABORT, 'goal writes refused'); END")
                               .arg(QLatin1String(event)));
            }
        });
    }

    void allowGoalWrites()
    {
        database.write([](focuskit::Connection &db) {
            for (const char *event : {"INSERT", "UPDATE", "DELETE"})
                db.execute(QStringLiteral("DROP TRIGGER refuse_%1").arg(QLatin1String(event)));
        });
    }

    GoalEditorModel &createGoal(GoalsWindowModel &window, const QString &name)
    {
        window.newGoal();
        window.editor()->setName(name);
        window.editor()->save();
        window.edit(int(focus.goals().size()) - 1);
        return *window.editor();
    }

    GoalEditorModel::Services services;
    FocusModel focus{{database, settings, services.appName, calendar}};
};

TEST_F(GoalModelsTest, CreateStoresTheDraftAndClosesTheEditor)
{
    GoalsWindowModel window(focus, services);
    QAbstractItemModelTester tester(window.goals(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_TRUE(window.isEmpty());

    window.newGoal();
    GoalEditorModel *editor = window.editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isNew());
    EXPECT_EQ(editor->confirmText(), "Create");
    EXPECT_EQ(editor->workList(), nullptr);
    EXPECT_FALSE(editor->canSave());

    QSignalSpy draftChanged(editor, &GoalEditorModel::draftChanged);
    editor->setName("  Write the book ");
    editor->setName("  Write the book ");
    EXPECT_EQ(draftChanged.count(), 1);
    editor->setColorHex("#A855F7");
    editor->chooseSymbol("book");
    editor->setHasTarget(true);
    editor->setCountsUnits(true);
    editor->setCountLabel("pages");
    editor->setWeekly(true);
    EXPECT_TRUE(editor->canSave());
    editor->save();
    EXPECT_EQ(window.editor(), nullptr);
    EXPECT_FALSE(window.isEmpty());

    ASSERT_EQ(focus.goals().size(), 1u);
    const focuskit::Goal &stored = focus.goals()[0];
    EXPECT_EQ(stored.name, "  Write the book "); // as typed
    EXPECT_EQ(stored.colorHex, "#A855F7");
    EXPECT_EQ(stored.symbol, QStringLiteral("book"));
    EXPECT_EQ(stored.sortOrder, 1);
    EXPECT_EQ(window.goals()->data(window.goals()->index(0), GoalListModel::TargetTextRole).toString(),
              "10 pages a week");
    EXPECT_FALSE(window.goals()->data(window.goals()->index(0), GoalListModel::HasTargetsRole).toBool());
}

TEST_F(GoalModelsTest, EditingAStoredGoalSavesAndCancelDropsTheDraft)
{
    GoalsWindowModel window(focus, services);
    GoalEditorModel &editor = createGoal(window, "Write");
    EXPECT_FALSE(editor.isNew());
    EXPECT_EQ(editor.confirmText(), "Save");
    editor.setName("Rewrite");
    editor.cancel();
    EXPECT_EQ(focus.goals()[0].name, "Write");

    window.edit(0);
    window.editor()->setName("Rewrite");
    window.editor()->chooseSymbol("book");
    window.editor()->chooseSymbol("book"); // the selected symbol again clears it
    window.editor()->save();
    EXPECT_EQ(focus.goals()[0].name, "Rewrite");
    EXPECT_EQ(focus.goals()[0].symbol, std::nullopt);
    EXPECT_EQ(window.goals()->data(window.goals()->index(0), GoalListModel::NameRole).toString(), "Rewrite");
}

TEST_F(GoalModelsTest, AFailedWriteKeepsTheEditorOpenWithItsDraftAndShowsWhy)
{
    GoalsWindowModel window(focus, services);
    GoalEditorModel &editor = createGoal(window, "Write");
    refuseGoalWrites();

    editor.setName("Rewrite");
    editor.save();
    ASSERT_EQ(window.editor(), &editor);
    EXPECT_EQ(editor.name(), "Rewrite");
    // a sentence; SQLite's codes and the statement are for the log
    EXPECT_EQ(editor.errorText(), "Couldn't save the goal.");
    EXPECT_EQ(window.errorText(), editor.errorText());
    EXPECT_EQ(focus.goals()[0].name, "Write");

    editor.remove();
    EXPECT_EQ(window.editor(), &editor);
    EXPECT_EQ(focus.goals().size(), 1u);
    EXPECT_EQ(editor.errorText(), "Couldn't delete the goal.");

    editor.cancel();
    EXPECT_EQ(window.editor(), nullptr);
    // the window keeps the failure through reloads and ticks, until a write of its kind succeeds
    focus.refresh();
    focus.tick();
    EXPECT_EQ(window.errorText(), "Couldn't delete the goal.");
    allowGoalWrites();
    window.edit(0);
    EXPECT_EQ(window.editor()->errorText(), ""); // a new editor starts clean
    window.editor()->remove();
    EXPECT_EQ(window.errorText(), "");
}

TEST_F(GoalModelsTest, TheWindowShowsOnlyFailuresOfItsOwnWrites)
{
    GoalsWindowModel window(focus, services);
    createGoal(window, "Write");
    // the island's end of a session and the planner's start fail elsewhere
    breakTable(QStringLiteral("session"));
    EXPECT_FALSE(focus.startSession({}, 25, false, focus.goals()[0], {app(test::editor)}));
    ASSERT_TRUE(focus.lastError());
    EXPECT_EQ(window.errorText(), "");
    EXPECT_EQ(window.editor()->errorText(), "");
}

TEST_F(GoalModelsTest, DeleteRemovesTheGoalAndItsWorkList)
{
    GoalsWindowModel window(focus, services);
    GoalEditorModel &editor = createGoal(window, "Write");
    focus.addAppTarget(test::editor, focus.goals()[0]);
    editor.remove();
    EXPECT_EQ(window.editor(), nullptr);
    EXPECT_TRUE(window.isEmpty());
    EXPECT_TRUE(focus.targets().empty());
}

TEST_F(GoalModelsTest, WorkListFollowsTheModelAndRemovesAtOnce)
{
    GoalsWindowModel window(focus, services);
    GoalEditorModel &editor = createGoal(window, "Write");
    WorkTargetListModel &list = *editor.workList();
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_TRUE(list.isEmpty());

    const focuskit::Goal goal = focus.goals()[0];
    // the list is in the order the targets were added
    focus.addAppTarget(test::editor, goal);
    clock += 1;
    focus.addSiteTarget("https://www.Example.com/docs", QStringLiteral("/ship"), goal);
    clock += 1;
    focus.addAppTarget("org.example.gone", goal);
    ASSERT_EQ(list.rowCount(), 3);
    const auto text = [&](int row, int role) { return list.data(list.index(row), role).toString(); };
    EXPECT_EQ(text(0, WorkTargetListModel::NameRole), "Editor");
    EXPECT_EQ(text(0, WorkTargetListModel::AppIdRole), test::editor);
    EXPECT_EQ(text(1, WorkTargetListModel::NameRole), "example.com/ship");
    EXPECT_EQ(text(1, WorkTargetListModel::MonogramRole), "E");
    EXPECT_EQ(text(1, WorkTargetListModel::CaptionRole), "Website");
    EXPECT_EQ(text(1, WorkTargetListModel::AppIdRole), "");
    EXPECT_EQ(text(2, WorkTargetListModel::NameRole), "org.example.gone");
    EXPECT_TRUE(list.data(list.index(1), WorkTargetListModel::ShowsDividerRole).toBool());
    EXPECT_FALSE(list.data(list.index(2), WorkTargetListModel::ShowsDividerRole).toBool());
    EXPECT_EQ(window.goals()->data(window.goals()->index(0), GoalListModel::NamesLineRole).toString(),
              "Editor · example.com/ship · org.example.gone");

    // stored at once: cancelling the editor keeps the removal
    list.remove(0);
    editor.cancel();
    ASSERT_EQ(focus.targets().at(goal.id).size(), 2u);
}

TEST_F(GoalModelsTest, AddSheetAddsAnAppOrAWebsite)
{
    GoalsWindowModel window(focus, services);
    GoalEditorModel &editor = createGoal(window, "Write");
    editor.startAdding();
    AddWorkTargetModel *sheet = editor.adding();
    ASSERT_NE(sheet, nullptr);
    QAbstractItemModelTester tester(sheet->apps(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_FALSE(sheet->website());
    EXPECT_FALSE(sheet->canAdd());
    sheet->add(); // disabled: nothing happens, the sheet stays
    EXPECT_EQ(editor.adding(), sheet);

    sheet->apps()->load();
    ASSERT_EQ(sheet->apps()->rowCount(), 2);
    sheet->apps()->select(1);
    EXPECT_TRUE(sheet->canAdd());
    // a search that hides the selected app keeps it selected
    sheet->apps()->setSearch("edi");
    EXPECT_EQ(sheet->apps()->rowCount(), 1);

    // the typed website survives switching kinds
    sheet->setWebsite(true);
    sheet->setHost("   ");
    EXPECT_FALSE(sheet->canAdd());
    EXPECT_EQ(sheet->websiteProblem(), ""); // nothing typed, nothing to explain
    sheet->setHost("example.com:8080"); // the host check addSiteTarget applies refuses it
    EXPECT_FALSE(sheet->canAdd());
    EXPECT_EQ(sheet->websiteProblem(), "Leave out the port number.");
    sheet->setHost("https://www.example.com/docs?q=1");
    sheet->setPathPrefix(" docs ");
    sheet->setWebsite(false);
    sheet->setWebsite(true);
    EXPECT_EQ(sheet->host(), "https://www.example.com/docs?q=1");
    EXPECT_TRUE(sheet->canAdd());
    sheet->add();
    EXPECT_EQ(editor.adding(), nullptr);

    clock += 1;
    editor.startAdding();
    editor.adding()->apps()->load();
    editor.adding()->apps()->select(1);
    editor.adding()->add();

    const std::vector<focuskit::WorkTarget> &targets = focus.targets().at(focus.goals()[0].id);
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets[0].host, QStringLiteral("example.com"));
    EXPECT_EQ(targets[0].pathPrefix, QStringLiteral("/docs"));
    EXPECT_EQ(targets[1].bundleId, test::chat);
}

TEST_F(GoalModelsTest, AddSheetOffersOnlyWhatTheListLacks)
{
    GoalsWindowModel window(focus, services);
    GoalEditorModel &editor = createGoal(window, "Write");
    const focuskit::Goal goal = focus.goals()[0];
    focus.addAppTarget(test::chat, goal);
    focus.addSiteTarget("example.com", QStringLiteral("/docs"), goal);

    editor.startAdding();
    AddWorkTargetModel &sheet = *editor.adding();
    AppPickerListModel &apps = *sheet.apps();
    QAbstractItemModelTester tester(&apps, QAbstractItemModelTester::FailureReportingMode::Fatal);
    apps.load();
    ASSERT_EQ(apps.rowCount(), 2);
    const int chatRow = apps.data(apps.index(0), AppPickerListModel::AppIdRole) == test::chat ? 0 : 1;
    EXPECT_TRUE(apps.data(apps.index(chatRow), AppPickerListModel::IsAddedRole).toBool());
    EXPECT_FALSE(apps.data(apps.index(1 - chatRow), AppPickerListModel::IsAddedRole).toBool());
    apps.select(chatRow); // already in the list: it takes no tap
    EXPECT_FALSE(sheet.canAdd());
    apps.select(1 - chatRow);
    EXPECT_TRUE(sheet.canAdd());

    // the same host and path in any spelling is in the list; another path is not
    sheet.setWebsite(true);
    sheet.setPathPrefix("docs");
    for (const char *typed : {"example.com", "https://WWW.Example.com./", "example.com."}) {
        SCOPED_TRACE(typed);
        sheet.setHost(QString::fromUtf8(typed));
        EXPECT_FALSE(sheet.canAdd());
        EXPECT_EQ(sheet.websiteProblem(), AddWorkTargetModel::alreadyListedMessage());
    }
    sheet.setPathPrefix("");
    EXPECT_TRUE(sheet.canAdd());
    EXPECT_EQ(sheet.websiteProblem(), "");
}

TEST_F(GoalModelsTest, SuggestionsLeaveOutWhatWasAdded)
{
    storeActivity(test::editor, clock - 3 * 3600, clock - 3 * 3600 + 3900);
    storeActivity(test::chat, clock - 3600, clock - 3600 + 59);
    GoalsWindowModel window(focus, services);
    GoalEditorModel &editor = createGoal(window, "Write");
    WorkListSuggestionsModel &suggestions = *editor.suggestions();
    QAbstractItemModelTester tester(&suggestions, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(suggestions.rowCount(), 2);
    EXPECT_EQ(suggestions.data(suggestions.index(0), WorkListSuggestionsModel::DurationTextRole).toString(), "1h 05m");
    EXPECT_EQ(suggestions.data(suggestions.index(1), WorkListSuggestionsModel::DurationTextRole).toString(), "59s");

    suggestions.add(0);
    ASSERT_EQ(suggestions.rowCount(), 1);
    EXPECT_EQ(focus.targets().at(focus.goals()[0].id)[0].bundleId, test::editor);
    EXPECT_EQ(editor.workList()->data(editor.workList()->index(0), WorkTargetListModel::NameRole).toString(), "Editor");
}

TEST_F(GoalModelsTest, ASuggestionTheAddSheetStoredMeanwhileIsNotStoredTwice)
{
    storeActivity(test::editor, clock - 3 * 3600, clock - 3 * 3600 + 3900);
    database.write([&](focuskit::Connection &db) {
        focuskit::ActivityInterval visit;
        visit.startedAt = clock - 3600;
        visit.endedAt = clock - 3600 + 600;
        visit.state = focuskit::ActivityState::active;
        visit.host = QStringLiteral("example.com");
        focuskit::Records::insert(visit, db);
    });
    GoalsWindowModel window(focus, services);
    GoalEditorModel &editor = createGoal(window, "Write");
    WorkListSuggestionsModel &suggestions = *editor.suggestions();
    ASSERT_EQ(suggestions.rowCount(), 2);
    const QString goalId = editor.draft().id;

    // the suggestions are not reloaded while shown, so each still offers what the sheet just stored
    focus.addAppTarget(test::editor, editor.draft());
    suggestions.add(0);
    ASSERT_EQ(suggestions.rowCount(), 1);
    focus.addSiteTarget(QStringLiteral("example.com"), std::nullopt, editor.draft());
    suggestions.add(0);
    EXPECT_EQ(suggestions.rowCount(), 0);

    const std::vector<focuskit::WorkTarget> &targets = focus.targets().at(goalId);
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets[0].bundleId, test::editor);
    EXPECT_EQ(targets[1].host, QStringLiteral("example.com"));
}

TEST(GoalEditorNamesTest, EverySymbolOfferedHasAWordForAScreenReader)
{
    QSet<QString> names;
    for (const QString &symbol : GoalEditorModel::goalSymbols) {
        const QString name = GoalEditorModel::symbolName(symbol);
        EXPECT_FALSE(name.contains(QLatin1Char('.'))) << qPrintable(symbol);
        names.insert(name);
    }
    EXPECT_EQ(names.size(), GoalEditorModel::goalSymbols.size());
    EXPECT_EQ(GoalEditorModel::symbolName(QStringLiteral("chart.line.uptrend.xyaxis")), QStringLiteral("Chart"));
}

TEST_F(GoalModelsTest, RowsNameEmptyGoalsAndWarnAboutEmptyWorkLists)
{
    GoalsWindowModel window(focus, services);
    createGoal(window, "x").cancel();
    // the editor refuses an empty name, so store one directly
    focuskit::Goal unnamed = focus.goals()[0];
    unnamed.name = "";
    database.saveGoal(unnamed);
    focus.refresh();
    EXPECT_EQ(window.goals()->data(window.goals()->index(0), GoalListModel::NameRole).toString(), "Untitled");
    EXPECT_FALSE(window.goals()->data(window.goals()->index(0), GoalListModel::HasTargetsRole).toBool());
}

} // namespace
} // namespace quillmark
