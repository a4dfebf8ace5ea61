#include "FocusKit/Rollups/TargetRuleCache.h"

#include "FocusKit/Records/Session.h"
#include "FocusKit/Rollups/SessionEnding.h"
#include "FocusKit/Storage/Sqlite/DatabaseQueue.h"
#include "tests/Support/MigratedDatabase.h"
#include "tests/Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace focuskit;

// After every kind of write the cache must answer exactly what a fresh read answers.
TEST(TargetRuleCache, AnswersWhatAFreshReadAnswersAfterEveryKindOfWrite)
{
    focuskit::testing::MigratedFile file;
    DatabaseQueue &queue = file.queue;
    queue.write([](Connection &db) {
        db.execute(QStringLiteral("INSERT INTO goal (id, name, color_hex, created_at) VALUES ('G', 'Thesis', '#123456', 0)"));
        db.execute(QStringLiteral("INSERT INTO work_target (id, goal_id, kind, bundle_id, added_at) "
                                  "VALUES ('W1', 'G', 'app', 'org.editor', 0)"));
        db.execute(QStringLiteral("INSERT INTO goal (id, name, color_hex, created_at) VALUES ('G2', 'Essay', '#654321', 0)"));
        db.execute(QStringLiteral("INSERT INTO work_target (id, goal_id, kind, bundle_id, added_at) "
                                  "VALUES ('W3', 'G2', 'app', 'org.writer', 0)"));
        db.execute(QStringLiteral("INSERT INTO session (id, goal_id, started_at, planned_seconds) VALUES ('S', 'G', 0, 3600)"));
        db.execute(QStringLiteral("INSERT INTO session (id, started_at, planned_seconds) VALUES ('OWN', 0, 3600)"));
        db.execute(QStringLiteral("INSERT INTO session_target (session_id, kind, bundle_id) VALUES ('OWN', 'app', 'org.term')"));
    });
    Session ofGoal;
    ofGoal.id = QStringLiteral("S");
    ofGoal.goalId = QStringLiteral("G");
    // The running session given another goal: no target row changes, the rules do.
    Session ofOtherGoal = ofGoal;
    ofOtherGoal.goalId = QStringLiteral("G2");
    Session own;
    own.id = QStringLiteral("OWN");

    TargetRuleCache cache;
    struct Step
    {
        const char *what;
        std::function<void(Connection &)> write;
        const Session &session;
    };
    const std::vector<Step> steps{
        {"first read", [](Connection &) {}, ofGoal},
        {"nothing changed", [](Connection &) {}, ofGoal},
        {"the goal's work list grows",
         [](Connection &db) {
             db.execute(QStringLiteral("INSERT INTO work_target (id, goal_id, kind, host, added_at) "
                                       "VALUES ('W2', 'G', 'site', 'docs.example', 0)"));
         },
         ofGoal},
        {"the session's goal changes", [](Connection &) {}, ofOtherGoal},
        {"and changes back", [](Connection &) {}, ofGoal},
        {"the session gets targets of its own",
         [](Connection &db) {
             db.execute(QStringLiteral("INSERT INTO session_target (session_id, kind, bundle_id) VALUES ('S', 'app', 'org.notes')"));
         },
         ofGoal},
        {"another session", [](Connection &) {}, own},
        {"its target changes",
         [](Connection &db) { db.execute(QStringLiteral("UPDATE session_target SET bundle_id = 'org.shell' WHERE session_id = 'OWN'")); },
         own},
        {"and goes", [](Connection &db) { db.execute(QStringLiteral("DELETE FROM session_target WHERE session_id = 'OWN'")); }, own},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        queue.write([&](Connection &db) { step.write(db); });
        queue.read([&](Connection &db) { EXPECT_EQ(cache.rules(step.session, db), SessionEnding::rules(step.session, db)); });
    }

    const auto expectFresh = [&] {
        queue.read([&](Connection &db) { EXPECT_EQ(cache.rules(ofGoal, db), SessionEnding::rules(ofGoal, db)); });
    };
    // A write rolled back after the cache read it must not stay.
    EXPECT_THROW(queue.write([&](Connection &db) {
        db.execute(QStringLiteral("DELETE FROM session_target WHERE session_id = 'S'"));
        (void)cache.rules(ofGoal, db);
        throw std::runtime_error("the write fails after the read");
    }),
                 std::runtime_error);
    expectFresh();
    // Nor may a write by another program on the same file go unseen.
    Connection other = Connection::openFile(file.path);
    other.execute(QStringLiteral("UPDATE session_target SET bundle_id = 'org.other' WHERE session_id = 'S'"));
    expectFresh();
}
