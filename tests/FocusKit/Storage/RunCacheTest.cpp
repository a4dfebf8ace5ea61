#include "FocusKit/Storage/Stores/RunCache.h"

#include "FocusKit/Storage/Mappings/RunTimeline.h"
#include "FocusKit/Storage/Sqlite/DatabaseQueue.h"
#include "FocusKit/Storage/Stores/FocusRunStore.h"
#include "FocusKit/Storage/Stores/SessionStore.h"
#include "tests/FocusKit/Storage/StorageTestSupport.h"
#include "tests/Support/MigratedDatabase.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace focuskit;
using namespace focuskit::testing;

namespace {
using RunsMap = std::map<QString, std::vector<FocusRun>>;

const double t = 1'700'000'000;

// A finished session with a focused, a drift and an idle run, the drift run broken off.
void storeSession(const QString &id, double start, Connection &db)
{
    const Session session = endedSession(id, std::nullopt, start, start + 300);
    SessionStore::insert(session, {}, db);
    std::vector<FocusRun> runs;
    for (const auto &[kind, offset] : {std::pair{RunKind::focused, 0}, {RunKind::drift, 100}, {RunKind::idle, 200}}) {
        FocusRun run;
        run.sessionId = id;
        run.kind = kind;
        run.startedAt = start + offset;
        run.endedAt = start + offset + 100;
        run.seconds = 100;
        run.ordinal = offset / 100;
        run.offsetSeconds = offset;
        run.bundleId = QStringLiteral("org.editor");
        run.endedBy = kind == RunKind::focused ? std::optional(RunEndReason::drift) : std::nullopt;
        runs.push_back(run);
    }
    FocusRunStore::insertRuns(runs, db);
}

QStringList sessionsWithTimelines(Connection &db)
{
    QStringList ids;
    for (const Row &row : db.rows(QStringLiteral("SELECT session_id FROM run_timeline ORDER BY session_id")))
        ids.append(row.text(QStringLiteral("session_id")));
    return ids;
}

} // namespace

// A first read takes the sessions' stored values: one changed in place is what the cache answers.
TEST(RunCache, AFirstReadTakesTheSessionsStoredTimelines)
{
    Connection db = migratedInMemory();
    storeSession(QStringLiteral("a"), t - 3000, db);
    storeSession(QStringLiteral("b"), t - 1000, db);
    ASSERT_EQ(sessionsWithTimelines(db), (QStringList{"a", "b"}));
    EXPECT_EQ(RunCache().kept(t - 2000, db), FocusRunStore::runs(t - 2000, 1e12, db));

    std::vector<FocusRun> changed = FocusRunStore::runsOfSession(QStringLiteral("b"), db);
    changed[1].host = QStringLiteral("only-in-the-value.example");
    db.execute(QStringLiteral("UPDATE run_timeline SET runs = ? WHERE session_id = 'b'"),
               {RunTimeline::encode(changed)});
    EXPECT_EQ(RunCache().kept(t - 2000, db).at(QStringLiteral("b")), changed);

    // a value that does not decode is read around: the rows answer
    db.execute(QStringLiteral("UPDATE run_timeline SET runs = x'0501' WHERE session_id = 'b'"));
    EXPECT_EQ(RunCache().kept(t - 2000, db), FocusRunStore::runs(t - 2000, 1e12, db));
}

// Whatever writes the runs, a first read answers what the rows hold, and a session's value is
// dropped by any write of its runs around the store.
TEST(RunCache, RunsWrittenAroundTheStoreDropTheirSessionsTimelines)
{
    const auto sql = [](const char *statement) {
        return [statement](Connection &db) { db.execute(QString::fromLatin1(statement)); };
    };
    const QString plainRun = QStringLiteral("INSERT INTO focus_run (session_id, kind, started_at, ended_at, seconds, "
                                            "ordinal, offset_seconds) VALUES (?, 'focused', ?, ?, 5, ?, 0)");
    struct Step
    {
        const char *what;
        std::function<void(Connection &)> write;
        QStringList kept;
    };
    const std::vector<Step> steps{
        {"nothing", [](Connection &) {}, {"a", "b", "c"}},
        {"a run inserted into a session that has a value",
         [&](Connection &db) { db.execute(plainRun, {QStringLiteral("a"), t - 2900, t - 2895, 3}); }, {"b", "c"}},
        {"the runs of a session inserted around the store",
         [&](Connection &db) {
             SessionStore::insert(endedSession(QStringLiteral("plain"), std::nullopt, t - 500, t - 400), {}, db);
             db.execute(plainRun, {QStringLiteral("plain"), t - 500, t - 495, 0});
         },
         {"a", "b", "c"}},
        {"a second insert of runs through the store",
         [](Connection &db) {
             FocusRun more = FocusRunStore::runsOfSession(QStringLiteral("b"), db).back();
             more.id.reset();
             more.ordinal = 3;
             FocusRunStore::insertRuns(std::vector{more}, db);
         },
         {"a", "c"}},
        {"a run changed", sql("UPDATE focus_run SET seconds = 7 WHERE session_id = 'b' AND ordinal = 1"), {"a", "c"}},
        {"a run moved to another session", sql("UPDATE focus_run SET session_id = 'c' WHERE session_id = 'a' AND ordinal = 2"),
         {"b"}},
        {"a run deleted", sql("DELETE FROM focus_run WHERE session_id = 'c' AND ordinal = 0"), {"a", "b"}},
        {"a session deleted", sql("DELETE FROM session WHERE id = 'c'"), {"a", "b"}},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        Connection db = migratedInMemory();
        for (const char *id : {"a", "b", "c"})
            storeSession(QString::fromLatin1(id), t - 3000 + 1000 * (id[0] - 'a'), db);
        step.write(db);
        EXPECT_EQ(sessionsWithTimelines(db), step.kept);
        for (const double start : {t - 3500, t - 2950, t - 450}) {
            SCOPED_TRACE(start);
            EXPECT_EQ(RunCache().kept(start, db), FocusRunStore::runs(start, 1e12, db));
        }
    }
}

// After every kind of write the cache must answer exactly what a fresh read of the table answers.
TEST(RunCache, AnswersWhatTheTableHoldsAfterEveryKindOfWrite)
{
    focuskit::testing::MigratedFile file;
    DatabaseQueue &queue = file.queue;
    queue.write([&](Connection &db) {
        storeSession(QStringLiteral("old"), t - 9000, db);
        storeSession(QStringLiteral("a"), t - 3000, db);
        storeSession(QStringLiteral("b"), t - 1000, db);
    });

    RunCache cache(5000);
    struct Step
    {
        const char *what;
        std::function<void(Connection &)> write;
        double start;
        double end;
    };
    const std::vector<Step> steps{
        {"first read", [](Connection &) {}, t - 2000, t},
        {"the window ends inside a session", [](Connection &) {}, t - 2000, t - 850},
        {"a session ends", [](Connection &db) { storeSession(QStringLiteral("c"), t + 10, db); }, t - 2000, t + 400},
        {"a session with runs before the kept start",
         [](Connection &db) { storeSession(QStringLiteral("early"), t - 2500, db); }, t - 2000, t + 400},
        {"a run changes",
         [](Connection &db) { db.execute(QStringLiteral("UPDATE focus_run SET seconds = 7 WHERE session_id = 'b'")); },
         t - 2000, t + 400},
        {"a session deleted with its runs",
         [](Connection &db) { db.execute(QStringLiteral("DELETE FROM session WHERE id = 'a'")); }, t - 3500, t + 400},
        {"the window starts later", [](Connection &) {}, t - 900, t + 400},
        {"the window starts earlier than kept", [](Connection &) {}, t - 9500, t + 400},
        {"the window starts past what is kept", [](Connection &) {}, t, t + 400},
        {"everything erased", [](Connection &db) { db.execute(QStringLiteral("DELETE FROM session")); }, t - 2000,
         t + 500},
        {"sessions again", [](Connection &db) { storeSession(QStringLiteral("d"), t + 600, db); }, t - 2000, t + 1000},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        queue.write([&](Connection &db) { step.write(db); });
        queue.read([&](Connection &db) {
            RunsMap inWindow;
            EXPECT_EQ(cache.runs(step.start, step.end, db, inWindow), FocusRunStore::runs(step.start, step.end, db));
        });
        EXPECT_GE(cache.keptFrom(), step.start - 5000);
    }

    const auto expectSameAsTable = [&] {
        queue.read([&](Connection &db) {
            RunsMap inWindow;
            EXPECT_EQ(cache.runs(t - 2000, t + 2000, db, inWindow), FocusRunStore::runs(t - 2000, t + 2000, db));
        });
    };
    // A write rolled back after the cache read its rows must not leave them behind.
    EXPECT_THROW(queue.write([&](Connection &db) {
        storeSession(QStringLiteral("undone"), t + 1200, db);
        RunsMap inWindow;
        (void)cache.runs(t - 2000, t + 2000, db, inWindow);
        throw std::runtime_error("the write fails after the read");
    }),
                 std::runtime_error);
    expectSameAsTable();
    // Nor may a write by another program on the same file go unseen.
    Connection other = Connection::openFile(file.path);
    other.execute(QStringLiteral("UPDATE focus_run SET host = 'other.example'"));
    expectSameAsTable();
}
