#include "FocusKit/Facade/AppDatabase.h"

#include "FocusKit/Base/Uuid.h"
#include "FocusKit/Classification/ClassificationSeeder.h"
#include "FocusKit/Facade/CompactionError.h"
#include "FocusKit/Facade/DashboardReader.h"
#include "FocusKit/Facade/DefaultWorkListSeed.h"
#include "FocusKit/Facade/SessionPlanError.h"
#include "FocusKit/Focus/FocusGrace.h"
#include "FocusKit/Rollups/CalendarDay.h"
#include "FocusKit/Rollups/CategoryRollupBuilder.h"
#include "FocusKit/Rollups/Maintenance.h"
#include "FocusKit/Rollups/SessionEnding.h"
#include "FocusKit/Storage/Files/DatabaseFile.h"
#include "FocusKit/Storage/Schema/Migrator.h"
#include "FocusKit/Storage/Schema/Schema.h"
#include "FocusKit/Storage/Sqlite/DatabaseError.h"
#include "FocusKit/Storage/Sqlite/Transaction.h"
#include "FocusKit/Storage/StorageLog.h"
#include "FocusKit/Storage/Stores/DefaultWorkListStore.h"
#include "FocusKit/Storage/Stores/FocusRunStore.h"
#include "FocusKit/Storage/Stores/GoalStore.h"
#include "FocusKit/Storage/Stores/RecordEraser.h"
#include "FocusKit/Storage/Stores/SessionStore.h"

#include <QFile>
#include <QLoggingCategory>
#include <QScopeGuard>

#include <algorithm>

#include <sqlite3.h>

namespace focuskit {

namespace {

Connection openConnection(const std::optional<QString> &path, std::optional<QString> &setAsideLog)
{
    return path ? DatabaseFile::open(*path, &setAsideLog) : Connection::openInMemory();
}

void checkpointIntoFile(Connection &db)
{
    // Closing skips the checkpoint once the file has moved (SQLite's own rule), so do it here: the
    // moved file keeps every change and the log is left empty.
    const std::optional<Row> result = db.row(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    if (result && result->at(0).toLongLong() != 0)
        qCWarning(lcStorage) << "The checkpoint of the moved data file could not finish; its log is kept";
}

void checkPlan(const Session &session, const std::optional<Goal> &goal, const std::vector<WorkTarget> &targets,
               Connection &db)
{
    using Kind = SessionPlanError::Kind;
    if (SessionStore::running(db))
        throw SessionPlanError(Kind::alreadyRunning);
    if (!session.goalId)
        throw SessionPlanError(Kind::invalidPlan);
    if (session.plannedSeconds < 1)
        throw SessionPlanError(Kind::invalidPlan);
    if (targets.empty())
        throw SessionPlanError(Kind::invalidPlan);
    for (const WorkTarget &target : targets)
        if (target.goalId != *session.goalId)
            throw SessionPlanError(Kind::invalidPlan);
    if (goal && goal->id != *session.goalId)
        throw SessionPlanError(Kind::invalidPlan);
}

} // namespace

AppDatabase::AppDatabase(const DatabaseLocation &location, Clock clock, int lockWaitMs)
try : m_clock(std::move(clock))
    , m_path(location.path())
    , m_writer(openConnection(m_path, m_setAsideLog))
{
    m_writer.setLockWaitMs(lockWaitMs);
    Migrator migrator;
    Schema::registerMigrations(migrator);
    migrator.migrate(m_writer);
    // Most opens find the bundled rules as the last one left them: read, and write only a difference.
    const ClassificationSeeder::Seed bundled = ClassificationSeeder::bundled();
    if (!m_writer.read([&](Connection &db) { return ClassificationSeeder::isApplied(bundled, db); }))
        m_writer.write([&](Connection &db) { ClassificationSeeder::seed(bundled, db); });
    m_writer.write([this](Connection &db) { DefaultWorkListSeed::seedIfNeeded(m_clock, db); });
    // After the writes above, the -wal and -shm that belong to the connection exist.
    if (m_path) {
        m_opened = LogOwnership::companionsOf(*m_path);
        m_encodedPath = QFile::encodeName(*m_path);
    }
} catch (const DatabaseError &error) {
    // The user reads the message; the codes and the statement are for the log.
    qCWarning(lcStorage).noquote() << "Opening the database failed:" << error.detail();
    throw DatabaseFileError(error.plainWords().isEmpty()
                                ? QStringLiteral("The Quillmark database could not be opened; the log has the details.")
                                : error.plainWords(),
                            error);
}

bool AppDatabase::checkFileInPlace()
{
    if (!m_opened.database)
        return true;
    if (m_writer.isClosed())
        return false;
    if (DatabaseFile::identityOf(m_encodedPath) == m_opened.database)
        return true;
    letGoOfFile();
    return false;
}

void AppDatabase::letGoOfFile()
{
    qCWarning(lcStorage).noquote() << "The data file is no longer at" << *m_path << "; closing it";
    try {
        m_writer.close(checkpointIntoFile,
                       DatabaseError(SQLITE_READONLY, SQLITE_READONLY_DBMOVED,
                                     QStringLiteral("The data file was moved, replaced or deleted while open"), {},
                                     *m_path));
    } catch (const DatabaseError &error) {
        qCWarning(lcStorage).noquote() << "Checkpointing the moved data file failed:" << error.detail();
    }
    if (std::optional<QString> setAside = LogOwnership::clearAfterClose(*m_path, m_opened))
        m_setAsideLog = std::move(setAside);
}

void AppDatabase::deleteEverything()
{
    m_writer.writeWithoutTransaction([](Connection &db) {
        // The tables go children first, so nothing is left dangling; without the key checks SQLite
        // frees the tables with keys whole too, instead of visiting each of their rows. The switch
        // only takes effect outside a transaction.
        db.execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
        const auto keysOn = qScopeGuard([&db] {
            try {
                db.execute(QStringLiteral("PRAGMA foreign_keys = ON"));
            } catch (const DatabaseError &error) {
                qCWarning(lcStorage).noquote() << "Switching foreign keys back on failed:" << error.detail();
            }
        });
        Transaction transaction(db, Transaction::Kind::immediate);
        RecordEraser::eraseRecords(db);
        ClassificationSeeder::seed(db);
        transaction.commit();
    });
    try {
        // A dashboard reading on its own connection would keep the erased rows in the log.
        const auto readersDone = DashboardReader::holdOffReaders();
        m_writer.writeWithoutTransaction([](Connection &db) { RecordEraser::compact(db); });
    } catch (const DatabaseError &error) {
        // The erase is committed: callers must not report this as "nothing deleted".
        throw CompactionError(error);
    }
}

bool AppDatabase::holdsRecords()
{
    return m_writer.read([](Connection &db) { return RecordEraser::holdsRecords(db); });
}

void AppDatabase::startSession(const Session &session, const std::optional<Goal> &goal,
                               const std::vector<WorkTarget> &targets)
{
    m_writer.write([&](Connection &db) {
        checkPlan(session, goal, targets, db);
        if (goal) {
            if (goal->name.trimmed().isEmpty())
                throw SessionPlanError(SessionPlanError::Kind::invalidPlan);
            if (GoalStore::goal(goal->id, db))
                throw SessionPlanError(SessionPlanError::Kind::invalidPlan);
            GoalStore::save(*goal, db);
            for (const WorkTarget &target : targets)
                GoalStore::insertTarget(target, db);
        } else if (!GoalStore::goal(*session.goalId, db)) {
            throw SessionPlanError(SessionPlanError::Kind::invalidPlan);
        }
        SessionStore::insert(session, targets, db);
    });
}

void AppDatabase::insertSession(const Session &session)
{
    m_writer.write([&](Connection &db) {
        const std::vector<WorkTarget> targets =
            session.goalId ? GoalStore::workTargets(*session.goalId, db) : std::vector<WorkTarget>{};
        SessionStore::insert(session, targets, db);
    });
}

std::vector<Session> AppDatabase::recentSessions(qint64 limit)
{
    return m_writer.read([&](Connection &db) { return SessionStore::recent(limit, db); });
}

std::vector<Session> AppDatabase::sessions(double onDay, const Calendar &calendar)
{
    const std::optional<DayWindow> window = CalendarDay::window(CalendarDay::dateOf(onDay, calendar), calendar);
    if (!window)
        return {};
    return m_writer.read([&](Connection &db) { return SessionStore::finished(window->start, window->end, db); });
}

std::vector<FocusRun> AppDatabase::runs(const QString &sessionId)
{
    return m_writer.read([&](Connection &db) { return FocusRunStore::runsOfSession(sessionId, db); });
}

SessionOutcome AppDatabase::outcome(const Session &session, double now, double grace,
                                    std::span<const ActivityInterval> unwritten)
{
    // Most seconds nothing was written: one look at the data version then shows the kept rows are
    // current, and the outcome needs no BEGIN and COMMIT. Only after a change is it read in one read.
    std::optional<SessionOutcome> kept = m_writer.readWithoutTransaction([&](Connection &db) {
        return SessionEnding::keptOutcome(session, now, grace, m_liveIntervals, m_liveRules, db, db.dataVersion(),
                                          unwritten);
    });
    if (kept)
        return std::move(*kept);
    return m_writer.read([&](Connection &db) {
        return SessionEnding::outcome(session, now, grace, m_liveIntervals, m_liveRules, db, unwritten);
    });
}

std::optional<SessionOutcome> AppDatabase::endSession(const QString &id, double at, SessionEndReason reason,
                                                      const Calendar &calendar, double grace,
                                                      std::optional<int> lockWaitMs)
{
    const auto end = [&](Connection &db) { return SessionEnding::end(id, at, reason, calendar, grace, m_clock(), db); };
    return lockWaitMs ? m_writer.writeWaitingAtMost(*lockWaitMs, end) : m_writer.write(end);
}

bool AppDatabase::namesWebsites(const Session &session)
{
    return m_writer.read([&](Connection &db) {
        const std::vector<TargetRule> rules = SessionEnding::rules(session, db);
        return std::any_of(rules.begin(), rules.end(), [](const TargetRule &rule) { return rule.kind == TargetKind::site; });
    });
}

RetentionPruner::Report AppDatabase::runMaintenance(double now, int retentionDays, const Calendar &calendar)
{
    return m_writer.write([&](Connection &db) {
        // Before anything is written: damage must be reported, never spread by rebuilding from it.
        DatabaseFile::checkIntact(db);
        return Maintenance::run(retentionDays, now, calendar, db);
    });
}

void AppDatabase::checkIntact()
{
    if (!m_path) {
        m_writer.read([](Connection &db) { DatabaseFile::checkIntact(db); });
        return;
    }
    Connection own = Connection::openFileReadOnly(*m_path);
    DatabaseFile::checkIntact(own);
}

QStringList AppDatabase::maintenanceDays(double now, const Calendar &calendar)
{
    return m_writer.read([&](Connection &db) { return Maintenance::daysToComplete(now, calendar, db); });
}

void AppDatabase::completeCategoryDays(const QStringList &days, double now, const Calendar &calendar)
{
    m_writer.write([&](Connection &db) { CategoryRollupBuilder::rebuild(days, calendar, now, db); });
}

std::optional<double> AppDatabase::finishMaintenance(double now, int retentionDays, const Calendar &calendar)
{
    return m_writer.write([&](Connection &db) { return Maintenance::finishRun(retentionDays, now, calendar, db); });
}

bool AppDatabase::pruneOldestDays(double cutoff, const Calendar &calendar, RetentionPruner::Report &report, int maxDays)
{
    RetentionPruner::Report slice;
    const bool more = m_writer.write(
        [&](Connection &db) { return RetentionPruner::pruneOldestDays(cutoff, calendar, maxDays, slice, db); });
    report.intervalsDeleted += slice.intervalsDeleted;
    report.daysPruned.insert(report.daysPruned.end(), slice.daysPruned.begin(), slice.daysPruned.end());
    report.blockedOn = slice.blockedOn;
    if (!more && report.intervalsDeleted > 0 && m_path)
        m_writer.writeWithoutTransaction([](Connection &db) { db.execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")); });
    return more;
}

void AppDatabase::rekeyDays(double now, const Calendar &calendar)
{
    m_writer.write([&](Connection &db) { Maintenance::rekeyDays(now, calendar, db); });
}

FocusSnapshot AppDatabase::focusSnapshot(double now, const Calendar &calendar)
{
    return m_writer.read([&](Connection &db) {
        FocusSnapshot snapshot;
        snapshot.goals = GoalStore::activeGoals(db);
        const QString today = CalendarDay::key(now, calendar);
        for (const Goal &goal : snapshot.goals)
            snapshot.targets[goal.id] = GoalStore::workTargets(goal.id, db);
        snapshot.session = SessionStore::running(db);
        snapshot.today = RangeQuery::totals(today, today, std::nullopt, db);
        return snapshot;
    });
}

RangeQuery::Totals AppDatabase::dayTotals(const QString &day)
{
    return m_writer.read([&](Connection &db) { return RangeQuery::totals(day, day, std::nullopt, db); });
}

void AppDatabase::saveGoal(const Goal &goal)
{
    m_writer.write([&](Connection &db) { GoalStore::save(goal, db); });
}

void AppDatabase::saveGoalWithTargets(const Goal &goal, const std::vector<WorkTarget> &targets)
{
    m_writer.write([&](Connection &db) {
        GoalStore::save(goal, db);
        for (const WorkTarget &target : targets)
            GoalStore::insertTarget(WorkTarget{Uuid::newText(), goal.id, target.kind, target.bundleId, target.host,
                                               target.pathPrefix, m_clock()},
                                    db);
    });
}

void AppDatabase::deleteGoal(const QString &id)
{
    m_writer.write([&](Connection &db) { GoalStore::deleteGoal(id, db); });
}

void AppDatabase::setGoalState(const QString &id, GoalState state, double at)
{
    m_writer.write([&](Connection &db) { GoalStore::setState(id, state, at, db); });
}

void AppDatabase::insertWorkTarget(const WorkTarget &target)
{
    m_writer.write([&](Connection &db) { GoalStore::insertTarget(target, db); });
}

void AppDatabase::deleteWorkTarget(const QString &id)
{
    m_writer.write([&](Connection &db) { GoalStore::deleteTarget(id, db); });
}

std::vector<WorkTarget> AppDatabase::defaultWorkList()
{
    return m_writer.read([](Connection &db) { return DefaultWorkListStore::fetch(db); });
}

void AppDatabase::replaceDefaultWorkList(const std::vector<WorkTarget> &targets)
{
    m_writer.write([&](Connection &db) { DefaultWorkListStore::replace(targets, db); });
}

DashboardSnapshot AppDatabase::dashboardSnapshot(DashboardSnapshot::Range range, double now, const Calendar &calendar)
{
    return m_writer.read(
        [&](Connection &db) { return DashboardSnapshot::build(range, now, calendar, m_dashboardKept, db); });
}

std::vector<ContextRanker::Candidate> AppDatabase::contextCandidates(double from, double to, qint64 limit)
{
    return m_writer.read([&](Connection &db) { return ContextRanker::rank(from, to, limit, db); });
}

Session AppDatabase::acceptSuggestion(const SuggestedSessions::Candidate &candidate, const Calendar &calendar)
{
    return m_writer.write([&](Connection &db) {
        return SuggestedSessions::accept(candidate, std::nullopt, calendar, FocusGrace::defaultSeconds, now(), db);
    });
}

} // namespace focuskit
