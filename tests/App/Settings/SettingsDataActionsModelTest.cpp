#include "App/Settings/SettingsDataActionsModel.h"

#include "tests/App/Settings/SettingsRig.h"
#include "tests/App/Support/DashboardLoads.h"
#include "tests/App/Support/Waits.h"

#include <QSignalSpy>

namespace quillmark {
namespace {

class SettingsDataActionsModelTest : public test::SettingsRig
{
protected:
    /** Presses Delete and waits for the erase on its worker to end. */
    static void deleteAndWait(SettingsDataActionsModel &actions)
    {
        actions.deleteEverything();
        ASSERT_TRUE(testsupport::waitFor([&] { return !actions.deleting(); }));
    }
};

TEST_F(SettingsDataActionsModelTest, ADeleteErasesStopsTrackingAndRefreshesTwiceInARow)
{
    ASSERT_TRUE(engine->isRunning());
    ASSERT_TRUE(coordinator->model().session());
    coordinator->openCompactDashboardWindow();
    DashboardModel &dashboard = *coordinator->compactDashboardModel();
    ASSERT_TRUE(testsupport::waitForLoad(dashboard));
    ASSERT_EQ(dashboard.snapshot()->recents.size(), 1u);
    DailyShipModel &cargo = coordinator->islandCargo();
    cargo.reload(coordinator->model().session());
    ASSERT_EQ(cargo.shipSessions().size(), 1u);
    SettingsDataActionsModel actions(settings, [this] { return coordinator.get(); });
    actions.setConfirming(true);

    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        actions.deleteEverything();
        EXPECT_FALSE(actions.confirming());
        // the erase runs on a worker; meanwhile the line says so and tracking records nothing
        EXPECT_TRUE(actions.deleting());
        EXPECT_EQ(actions.result(), QStringLiteral("Deleting\u2026"));
        EXPECT_FALSE(engine->isRunning());
        actions.deleteEverything(); // a second press while it runs starts nothing
        ASSERT_TRUE(testsupport::waitFor([&] { return !actions.deleting(); }));
        EXPECT_EQ(actions.result(), QStringLiteral("Deleted. Tracking is off until you turn it back on."));
        EXPECT_FALSE(actions.resultFailed());
        EXPECT_EQ(count("session"), 0);
        EXPECT_EQ(count("goal"), 0);
        EXPECT_FALSE(settings.trackingEnabled());
        EXPECT_FALSE(engine->isRunning());
        EXPECT_FALSE(coordinator->permissions().trackingEnabled());
        EXPECT_FALSE(coordinator->model().session());
        EXPECT_TRUE(coordinator->model().goals().empty());
        // no open view keeps showing an erased session
        ASSERT_TRUE(testsupport::waitForLoad(dashboard));
        EXPECT_TRUE(dashboard.snapshot()->recents.empty());
        EXPECT_TRUE(cargo.shipSessions().empty());
    }
}

TEST_F(SettingsDataActionsModelTest, AFailedEraseChangesNothing)
{
    database->write([](focuskit::Connection &db) {
        db.execute(QStringLiteral("CREATE TRIGGER keep_goals BEFORE DELETE ON goal "
                                  "BEGIN SELECT RAISE(ABORT, 'goals are kept'); END"));
    });
    SettingsDataActionsModel actions(settings, [this] { return coordinator.get(); });
    deleteAndWait(actions);

    // a sentence for the user; what SQLite said goes to the log
    EXPECT_EQ(actions.result(), QStringLiteral("Couldn't delete your data."));
    EXPECT_TRUE(actions.resultFailed()) << "shown as a warning, not in the colour of success";
    EXPECT_EQ(count("session"), 2);
    EXPECT_TRUE(settings.trackingEnabled());
    EXPECT_TRUE(engine->isRunning());
    EXPECT_TRUE(coordinator->model().session());
}

TEST_F(SettingsDataActionsModelTest, AFailedCompactionStillRunsTheSuccessSteps)
{
    // a second connection in the middle of a read keeps the old pages in use
    focuskit::Connection reader =
        focuskit::Connection::openFile(*focuskit::DatabaseLocation::temporary(QStringLiteral("delete")).path());
    reader.execute(QStringLiteral("BEGIN"));
    EXPECT_TRUE(reader.scalar(QStringLiteral("SELECT count(*) FROM session")).isValid());

    SettingsDataActionsModel actions(settings, [this] { return coordinator.get(); });
    deleteAndWait(actions);

    const QString result = actions.result();
    EXPECT_TRUE(result.startsWith(QStringLiteral("Deleted, but Quillmark couldn't compact its data file. Another "
                                                 "program may be using Quillmark's data file.")))
        << result.toStdString();
    EXPECT_TRUE(result.endsWith(QStringLiteral(" Erased records may remain in it until the next delete. Tracking is "
                                               "off until you turn it back on.")));
    EXPECT_TRUE(actions.resultFailed());
    EXPECT_EQ(count("session"), 0);
    EXPECT_FALSE(settings.trackingEnabled());
    EXPECT_FALSE(engine->isRunning());
    EXPECT_FALSE(coordinator->model().session());

    reader.execute(QStringLiteral("COMMIT"));
    QSignalSpy results(&actions, &SettingsDataActionsModel::resultChanged);
    deleteAndWait(actions);
    EXPECT_EQ(actions.result(), QStringLiteral("Deleted. Tracking is off until you turn it back on."));
    EXPECT_FALSE(actions.resultFailed());
    EXPECT_EQ(results.count(), 2) << "Deleting…, then Deleted";
}

TEST_F(SettingsDataActionsModelTest, ViewsAreReadAgainWhenTheWindowClosedDuringTheErase)
{
    ASSERT_TRUE(coordinator->model().session());
    {
        SettingsDataActionsModel actions(settings, [this] { return coordinator.get(); });
        actions.deleteEverything();
    }
    QSignalSpy ended(&coordinator->eraser(), &EverythingEraser::finished);
    ASSERT_TRUE(ended.wait(testsupport::generousWaitMs));
    EXPECT_EQ(count("session"), 0);
    EXPECT_FALSE(coordinator->model().session());
    EXPECT_FALSE(settings.trackingEnabled());
}

TEST_F(SettingsDataActionsModelTest, WithoutACoordinatorThereIsNothingToDelete)
{
    SettingsDataActionsModel actions(settings, [] { return nullptr; });
    QSignalSpy results(&actions, &SettingsDataActionsModel::resultChanged);
    actions.deleteEverything();
    actions.deleteEverything();
    EXPECT_EQ(actions.result(), QStringLiteral("Nothing to delete yet."));
    EXPECT_EQ(results.count(), 1);
    EXPECT_EQ(count("session"), 2);
    EXPECT_TRUE(settings.trackingEnabled());
}

} // namespace
} // namespace quillmark
