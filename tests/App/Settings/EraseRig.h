#pragma once

#include "App/Shell/Coordinator/FocusCoordinator.h"
#include "App/Shell/Settings/Settings.h"
#include "App/Tracking/TrackingEngine.h"
#include "FocusKit/Facade/AppDatabase.h"
#include "tests/App/Fakes/FakeIslandHost.h"
#include "tests/App/Fakes/FakeNotificationSink.h"
#include "tests/App/Fakes/FakeWindowFactory.h"
#include "tests/App/Fakes/SilentActivitySource.h"
#include "tests/App/Support/DesktopPermissions.h"

#include <QDir>
#include <QTimeZone>

namespace quillmark::test {

/** A coordinator as the application builds one, over a database file and the settings at
    "<folder>/Quillmark.ini". The database is "quillmark-history.sqlite" in the temporary folder
    (TMPDIR), which the caller points at `folder` too. For the driver that is killed in the middle
    of "Delete everything", and for the start that follows. */
struct EraseRig
{
    explicit EraseRig(const QString &folder)
        : database(focuskit::DatabaseLocation::temporary(QStringLiteral("history")))
        , engine(database, source, database.now())
        , settings(QDir(folder).filePath(QStringLiteral("Quillmark.ini")))
        , desktop(settings.store(), QDir(folder).filePath(QStringLiteral("autostart")))
        , coordinator(engine, FocusCoordinator::Services{settings, windows, island, notifications,
                                                         desktop.dependencies(), {}, calendar})
    {
    }

    const focuskit::Calendar calendar{QTimeZone::utc(), Qt::Monday};
    focuskit::AppDatabase database;
    SilentActivitySource source;
    TrackingEngine engine;
    Settings settings;
    DesktopPermissions desktop;
    FakeWindowFactory windows;
    FakeIslandHost island;
    FakeNotificationSink notifications;
    FocusCoordinator coordinator;
};

} // namespace quillmark::test
