#pragma once

#include "App/Shell/Settings/Settings.h"
#include "FocusKit/Facade/AppDatabase.h"
#include "FocusKit/Storage/Mappings/ActivityIntervalMapping.h"
#include "FocusKit/Storage/Sqlite/Connection.h"
#include "FocusKit/Base/SteadyClock.h"
#include "tests/App/Planner/WorkPickerFixture.h"
#include "tests/App/Support/TestApplication.h"
#include "tests/Support/QtPrinters.h"

#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace quillmark::test {

// 10:00 UTC on Tuesday 5 March 2024.
inline constexpr double tenAm = 1709632800.0;

/** Keeps the log lines that start with "[Quillmark] " while it exists. */
class LogLines
{
public:
    LogLines() { s_lines = &lines; s_previous = qInstallMessageHandler(&LogLines::handle); }
    ~LogLines() { qInstallMessageHandler(s_previous); s_lines = nullptr; }
    QStringList lines;

private:
    static void handle(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        if (s_lines && message.startsWith(QStringLiteral("[Quillmark] ")))
            s_lines->append(message);
    }
    static inline QStringList *s_lines = nullptr;
    static inline QtMessageHandler s_previous = nullptr;
};

/** A database (in memory unless told) on a clock the test sets (or on `steady` while one is set),
    settings in a temporary folder, UTC. */
class ShellRig : public ::testing::Test
{
protected:
    explicit ShellRig(const focuskit::DatabaseLocation &location = focuskit::DatabaseLocation::inMemory())
        : database(location, [this] { return steady ? steady->now() : clock; })
    {
        testsupport::testApplication();
    }

    focuskit::WorkTarget app(const QString &bundleId) const
    {
        return {QStringLiteral("T-") + bundleId, QString(), focuskit::TargetKind::app, bundleId, std::nullopt,
                std::nullopt, 0};
    }
    focuskit::WorkTarget site(const QString &host) const
    {
        return {QStringLiteral("T-") + host, QString(), focuskit::TargetKind::site, std::nullopt, host, std::nullopt, 0};
    }

    /** Stores a goal working on `bundleId` and a session of it that starts now. */
    focuskit::Session storeRunningSession(qint64 plannedSeconds, bool hardStop, const QString &bundleId = editor,
                                          std::optional<QString> title = std::nullopt)
    {
        focuskit::Goal goal;
        goal.id = QStringLiteral("G-") + QString::number(++m_stored);
        goal.name = QStringLiteral("Goal %1").arg(m_stored);
        goal.colorHex = QStringLiteral("#4CD676");
        goal.createdAt = clock;
        focuskit::WorkTarget target = app(bundleId);
        target.id += QString::number(m_stored);
        target.goalId = goal.id;
        focuskit::Session session;
        session.id = QStringLiteral("S-") + QString::number(m_stored);
        session.goalId = goal.id;
        session.title = title;
        session.startedAt = clock;
        session.plannedSeconds = plannedSeconds;
        session.hardStop = hardStop;
        database.startSession(session, goal, {target});
        return session;
    }

    /** Activity in `bundleId` from `from` to `to` (open when none). */
    void storeActivity(const QString &bundleId, double from, std::optional<double> to)
    {
        database.write([&](focuskit::Connection &db) {
            focuskit::ActivityInterval interval;
            interval.startedAt = from;
            interval.endedAt = to;
            interval.state = focuskit::ActivityState::active;
            interval.bundleId = bundleId;
            focuskit::Records::insert(interval, db);
        });
    }

    /** Makes every read of `table` fail until restore() (the table is renamed away). */
    void breakTable(const QString &table)
    {
        database.write([&](focuskit::Connection &db) {
            db.execute(QStringLiteral("ALTER TABLE %1 RENAME TO %1_away").arg(table));
        });
    }
    void restoreTable(const QString &table)
    {
        database.write([&](focuskit::Connection &db) {
            db.execute(QStringLiteral("ALTER TABLE %1_away RENAME TO %1").arg(table));
        });
    }

    double clock = tenAm;
    focuskit::SteadyClock *steady = nullptr;
    focuskit::AppDatabase database;
    const focuskit::Calendar calendar{QTimeZone::utc(), Qt::Monday};
    QTemporaryDir folder;
    Settings settings{folder.filePath(QStringLiteral("Quillmark.ini"))};

private:
    int m_stored = 0;
};

} // namespace quillmark::test
