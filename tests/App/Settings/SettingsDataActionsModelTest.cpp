#include "App/Settings/SettingsDataActionsModel.h"

#include "tests/App/Settings/SettingsRig.h"

#include <QSignalSpy>

namespace quillmark {
namespace {

using SettingsDataActionsModelTest = test::SettingsRig;

TEST_F(SettingsDataActionsModelTest, ADeleteErasesStopsTrackingAndRefreshesTwiceInARow)
{
    ASSERT_TRUE(engine->isRunning());
    ASSERT_TRUE(coordinator->model().session());
    coordinator->openCompactDashboardWindow();
    DashboardModel &dashboard = *coordinator->compactDashboardModel();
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
    actions.deleteEverything();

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
    actions.deleteEverything();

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
    actions.deleteEverything();
    EXPECT_EQ(actions.result(), QStringLiteral("Deleted. Tracking is off until you turn it back on."));
    EXPECT_FALSE(actions.resultFailed());
    EXPECT_EQ(results.count(), 1);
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
