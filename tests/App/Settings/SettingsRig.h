#pragma once

#include "App/Shell/Coordinator/FocusCoordinator.h"
#include "App/Shell/Settings/Settings.h"
#include "App/Tracking/TrackingEngine.h"
#include "FocusKit/Facade/AppDatabase.h"
#include "FocusKit/Storage/Sqlite/Connection.h"
#include "tests/App/Fakes/FakeIslandHost.h"
#include "tests/App/Fakes/FakeNotificationSink.h"
#include "tests/App/Fakes/FakeWindowFactory.h"
#include "tests/App/Fakes/SilentActivitySource.h"
#include "tests/App/Shell/ShellRig.h"
#include "tests/App/Support/DesktopPermissions.h"
#include "tests/App/Support/ScopedEnvironment.h"

namespace quillmark::test {

/**
 * A coordinator over a database file (the delete compacts a real file), tracking on and a
 * session running, as the user would have it when pressing Delete.
 */
class SettingsRig : public ::testing::Test
{
protected:
    SettingsRig()
    {
        testsupport::testGuiApplication();
        environment.set("XDG_DATA_DIRS", folder.filePath(QStringLiteral("share")).toLocal8Bit());
        environment.set("XDG_DATA_HOME", folder.filePath(QStringLiteral("home")).toLocal8Bit());
        environment.set("TMPDIR", folder.path().toLocal8Bit());
        database = std::make_unique<focuskit::AppDatabase>(focuskit::DatabaseLocation::temporary(QStringLiteral("delete")),
                                                           [this] { return clock; });
        engine = std::make_unique<TrackingEngine>(*database, source, clock);

        focuskit::Goal goal;
        goal.id = QStringLiteral("G-1");
        goal.name = QStringLiteral("Thesis");
        goal.colorHex = QStringLiteral("#4CD676");
        goal.createdAt = clock;
        const focuskit::WorkTarget target{QStringLiteral("T-1"), goal.id, focuskit::TargetKind::app, test::editor,
                                          {}, {}, clock};
        // one finished session for the dashboards, one running
        focuskit::Session session;
        session.id = QStringLiteral("S-0");
        session.goalId = goal.id;
        session.startedAt = clock - 3600;
        session.plannedSeconds = 1500;
        database->startSession(session, goal, {target});
        database->endSession(session.id, clock - 1800, focuskit::SessionEndReason::completed, calendar, 5);
        session.id = QStringLiteral("S-1");
        session.startedAt = clock;
        database->startSession(session, std::nullopt, {target});

        coordinator = std::make_unique<FocusCoordinator>(
            *engine, FocusCoordinator::Services{settings, windows, island, notifications, desktop.dependencies(), {},
                                                calendar});
        coordinator->permissions().setTrackingEnabled(true);
        clock += 60;
    }

    /** A browser as the desktop lists it: an application folder's entry that opens https links. */
    void installBrowser(const QString &id, const QByteArray &name)
    {
        installBrowserEntry(folder.filePath(QStringLiteral("share/applications")), id, name);
    }

    qint64 count(const char *table)
    {
        return database->read([&](focuskit::Connection &db) {
            return db.scalar(QStringLiteral("SELECT count(*) FROM ") + QLatin1String(table)).toLongLong();
        });
    }

    double clock = test::tenAm;
    const focuskit::Calendar calendar{QTimeZone::utc(), Qt::Monday};
    testsupport::ScopedEnvironment environment;
    QTemporaryDir folder;
    Settings settings{folder.filePath(QStringLiteral("Quillmark.ini"))};
    std::unique_ptr<focuskit::AppDatabase> database;
    SilentActivitySource source;
    std::unique_ptr<TrackingEngine> engine;
    DesktopPermissions desktop{settings.store(), folder.filePath(QStringLiteral("autostart"))};
    FakeWindowFactory windows;
    FakeIslandHost island;
    FakeNotificationSink notifications;
    std::unique_ptr<FocusCoordinator> coordinator;
};

} // namespace quillmark::test
