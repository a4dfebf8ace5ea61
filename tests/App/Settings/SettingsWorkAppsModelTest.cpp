#include "App/Settings/SettingsWorkAppsModel.h"

#include "FocusKit/Facade/AppDatabase.h"
#include "FocusKit/Storage/Connection.h"
#include "tests/App/Shell/ShellRig.h"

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

    SettingsWorkAppsModel model{database};
};

TEST_F(SettingsWorkAppsModelTest, WritesOnlyWhenTheListChanged)
{
    database.replaceDefaultWorkList({listed(test::editor, 1), listed(test::chat, 2)});
    model.load();
    ASSERT_EQ(model.rules().size(), 2u);
    database.replaceDefaultWorkList(elsewhere);

    // opening and closing the picker without an edit stores nothing
    model.openPicker(QStringLiteral("apps"));
    EXPECT_EQ(model.picking(), QStringLiteral("apps"));
    model.pickerClosed();
    EXPECT_EQ(model.picking(), QString());
    EXPECT_EQ(database.defaultWorkList(), elsewhere);

    // an edit and back again is no change either
    model.openPicker(QStringLiteral("sites"));
    model.setRules({listed(test::editor, 1)});
    model.setRules({listed(test::editor, 1), listed(test::chat, 2)});
    model.pickerClosed();
    EXPECT_EQ(database.defaultWorkList(), elsewhere);
    model.remove(QStringLiteral("unknown"));
    EXPECT_EQ(database.defaultWorkList(), elsewhere);

    model.remove(QStringLiteral("T-") + test::chat);
    EXPECT_EQ(database.defaultWorkList(), std::vector{listed(test::editor, 1)});

    // removing the last one stores the empty list
    model.remove(QStringLiteral("T-") + test::editor);
    EXPECT_TRUE(database.defaultWorkList().empty());
    EXPECT_TRUE(model.rules().empty());
    EXPECT_TRUE(model.saveError().isEmpty());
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
    model.openPicker(QStringLiteral("apps"));
    EXPECT_EQ(model.picking(), QString());
    model.setRules({listed(test::chat, 2)});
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
    model.openPicker(QStringLiteral("apps"));
    model.setRules({listed(test::editor, 1), listed(QStringLiteral("org.example.Notes"), 3)});
    model.pickerClosed();
    EXPECT_TRUE(model.saveError().isEmpty());
    EXPECT_EQ(database.defaultWorkList(), model.rules());
}

} // namespace
} // namespace quillmark
