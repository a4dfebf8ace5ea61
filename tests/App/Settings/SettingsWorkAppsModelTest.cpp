#include "App/Settings/SettingsWorkAppsModel.h"

#include "App/Planner/PlannerRuleListModel.h"
#include "FocusKit/Facade/AppDatabase.h"
#include "FocusKit/Storage/Sqlite/Connection.h"
#include "tests/App/Shell/ShellRig.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace quillmark {
namespace {

const QString listGoal = QStringLiteral("default-work-list");

class SettingsWorkAppsModelTest : public test::ShellRig
{
protected:
    focuskit::WorkTarget listed(const QString &bundleId, double addedAt)
    {
        focuskit::WorkTarget target = app(bundleId);
        target.goalId = listGoal;
        target.addedAt = addedAt;
        return target;
    }

    /// Another writer changes the stored list behind the model's back: a write by the model
    /// shows by replacing it.
    const std::vector<focuskit::WorkTarget> elsewhere{listed(QStringLiteral("org.example.Elsewhere"), 9)};

    WorkPickerSources sources{
        [] { return QList<InstalledApp>{{test::chat, "Chat"}, {test::editor, "Editor"}}; },
        [](const QString &id) -> std::optional<QString> {
            return id == test::editor ? std::optional(QStringLiteral("Editor")) : std::nullopt;
        },
        [](const QString &) { return false; },
        [] { return 500.0; },
    };
    SettingsWorkAppsModel model{database, sources};
    QAbstractItemModelTester chips{model.ruleRows(), QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(SettingsWorkAppsModelTest, WritesOnlyWhenTheListChanged)
{
    database.replaceDefaultWorkList({listed(test::editor, 1), listed(test::chat, 2)});
    QSignalSpy editable(&model, &SettingsWorkAppsModel::loadErrorChanged);
    model.load();
    EXPECT_TRUE(model.canEdit());
    EXPECT_EQ(editable.count(), 1) << "the buttons learn that they are enabled";
    model.load();
    EXPECT_EQ(editable.count(), 1);
    ASSERT_EQ(model.rules().size(), 2u);
    EXPECT_EQ(model.ruleRows()->data(model.ruleRows()->index(0), PlannerRuleListModel::LabelRole), "Editor");
    database.replaceDefaultWorkList(elsewhere);

    // opening and closing the picker without an edit stores nothing
    model.openPicker(QStringLiteral("Apps"));
    ASSERT_TRUE(model.picking());
    EXPECT_EQ(model.picker()->tab(), WorkPickerTab::apps);
    model.picker()->done();
    EXPECT_FALSE(model.picking());
    EXPECT_EQ(database.defaultWorkList(), elsewhere);

    // an edit and back again is no change either
    model.openPicker(QStringLiteral("Websites"));
    EXPECT_EQ(model.picker()->tab(), WorkPickerTab::sites);
    model.picker()->setSite(QStringLiteral("example.org"));
    model.picker()->addWebsite();
    ASSERT_EQ(model.rules().size(), 3u);
    model.picker()->removeRule(model.rules().back().id);
    model.pickerClosed();
    EXPECT_EQ(database.defaultWorkList(), elsewhere);
    model.remove(QStringLiteral("unknown"));
    EXPECT_EQ(database.defaultWorkList(), elsewhere);

    model.remove(QStringLiteral("T-") + test::chat);
    EXPECT_EQ(database.defaultWorkList(), std::vector{listed(test::editor, 1)});

    // removing the last one stores the empty list
    model.remove(QStringLiteral("T-") + test::editor);
    EXPECT_TRUE(database.defaultWorkList().empty());
    EXPECT_EQ(model.ruleRows()->count(), 0);
    EXPECT_TRUE(model.saveError().isEmpty());
}

TEST_F(SettingsWorkAppsModelTest, ThePickersEditsAreStoredOnceWhenItCloses)
{
    model.load();
    model.openPicker(QStringLiteral("Nonsense"));
    EXPECT_FALSE(model.picking());

    model.openPicker(QStringLiteral("Websites"));
    IslandWorkPickerModel *picker = model.picker();
    picker->setSite(QStringLiteral("https://www.Example.org/docs?q=1"));
    picker->addWebsite();
    // the chips behind the picker follow its edits before anything is stored
    EXPECT_EQ(model.ruleRows()->count(), 1);
    EXPECT_TRUE(database.defaultWorkList().empty());

    // a second open while one is open keeps the open one
    model.openPicker(QStringLiteral("Apps"));
    EXPECT_EQ(model.picker(), picker);

    picker->done();
    const std::vector<focuskit::WorkTarget> stored = database.defaultWorkList();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].host, QStringLiteral("example.org"));
    EXPECT_EQ(stored[0].goalId, listGoal);

    // the window's own close after Done writes nothing more
    database.replaceDefaultWorkList(elsewhere);
    model.pickerClosed();
    EXPECT_EQ(database.defaultWorkList(), elsewhere);
    // and the closed picker stays readable for the window that is going away
    EXPECT_EQ(model.picker(), picker);
}

TEST_F(SettingsWorkAppsModelTest, AnUnreadableListIsNeverOverwritten)
{
    database.write([](focuskit::Connection &db) {
        // SQLite lets a TEXT PRIMARY KEY be NULL; no target can be made of it
        db.execute(QStringLiteral("INSERT INTO default_work_target (id, kind, bundle_id, added_at) "
                                  "VALUES (NULL, 'app', 'org.example.Editor', 1)"));
    });
    QSignalSpy errors(&model, &SettingsWorkAppsModel::loadErrorChanged);
    model.load();
    EXPECT_EQ(model.loadError(), QStringLiteral("Your work apps couldn\u2019t be loaded."));
    EXPECT_FALSE(model.canEdit());
    EXPECT_EQ(errors.count(), 1);

    // nothing the user does here can replace the stored list
    model.openPicker(QStringLiteral("Apps"));
    EXPECT_FALSE(model.picking());
    EXPECT_EQ(model.picker(), nullptr);
    model.pickerClosed();
    model.remove(QString());
    EXPECT_EQ(database.read([](focuskit::Connection &db) {
        return db.scalar(QStringLiteral("SELECT count(*) FROM default_work_target WHERE id IS NULL")).toLongLong();
    }), 1);

    // once it reads again, editing works again
    database.write([](focuskit::Connection &db) {
        db.execute(QStringLiteral("UPDATE default_work_target SET id = 'X'"));
    });
    model.load();
    EXPECT_TRUE(model.canEdit());
    EXPECT_TRUE(model.loadError().isEmpty());
    EXPECT_EQ(model.rules().size(), 1u);
}

TEST_F(SettingsWorkAppsModelTest, AFailedWriteSaysSoAndKeepsTheEdits)
{
    database.replaceDefaultWorkList({listed(test::editor, 1), listed(test::chat, 2)});
    model.load();
    database.write([](focuskit::Connection &db) {
        db.execute(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON default_work_target "
                                  "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    });

    model.remove(QStringLiteral("T-") + test::chat);
    EXPECT_EQ(model.saveError(), QStringLiteral("Your work apps couldn\u2019t be saved."));
    EXPECT_EQ(model.rules(), std::vector{listed(test::editor, 1)});
    EXPECT_EQ(database.defaultWorkList().size(), 2u);

    // the next change tries again and clears the message once it is stored
    database.write([](focuskit::Connection &db) { db.execute(QStringLiteral("DROP TRIGGER refuse")); });
    model.openPicker(QStringLiteral("Apps"));
    model.picker()->toggleApp(test::chat);
    model.picker()->done();
    EXPECT_TRUE(model.saveError().isEmpty());
    EXPECT_EQ(database.defaultWorkList().size(), 2u);
    EXPECT_EQ(database.defaultWorkList()[1].bundleId, test::chat);
}

TEST_F(SettingsWorkAppsModelTest, UndoingAnUnsavedEditTakesBackTheSaveError)
{
    database.replaceDefaultWorkList({listed(test::editor, 1)});
    model.load();
    database.write([](focuskit::Connection &db) {
        db.execute(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON default_work_target "
                                  "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    });
    model.openPicker(QStringLiteral("Websites"));
    model.picker()->setSite(QStringLiteral("example.org"));
    model.picker()->addWebsite();
    model.picker()->done();
    ASSERT_FALSE(model.saveError().isEmpty());

    // the chip of the unsaved site goes: what is shown is what is stored, so nothing is unsaved
    model.remove(model.rules().back().id);
    EXPECT_EQ(model.rules(), database.defaultWorkList());
    EXPECT_TRUE(model.saveError().isEmpty());
}

} // namespace
} // namespace quillmark
