#include "App/Shared/Text/StorageFailure.h"

#include "FocusKit/Analytics/SuggestionError.h"
#include "FocusKit/Facade/CompactionError.h"
#include "FocusKit/Facade/SessionPlanError.h"
#include "FocusKit/Storage/Sqlite/DatabaseError.h"
#include "tests/App/Support/CapturedLog.h"
#include "tests/Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <sqlite3.h>

using namespace quillmark;
using focuskit::DatabaseError;

namespace {

DatabaseError sqliteError(int extendedCode, const char *message)
{
    return DatabaseError(extendedCode & 0xff, extendedCode, QString::fromUtf8(message),
                         QStringLiteral("UPDATE goal SET name = ? WHERE id = ?"), QStringLiteral("/data/quillmark.sqlite"));
}

} // namespace

TEST(StorageFailureTest, EachFailureReadsAsFixedSentencesWithTheDetailInTheLogOnly)
{
    const QString busy = QStringLiteral("Couldn't save the goal. Another program may be using Quillmark's data file.");
    const QString full = QStringLiteral("Couldn't save the goal. The disk is full. Free some space and try again.");
    const QString readOnly = QStringLiteral("Couldn't save the goal. Quillmark's data file can't be written. "
                                            "Check that it and its folder belong to you.");
    const QString gone = QStringLiteral("Couldn't save the goal. Quillmark's data file was moved or deleted. "
                                        "Quit Quillmark and start it again.");
    const QString damaged = QStringLiteral("Couldn't save the goal. Quillmark's data file is damaged. "
                                           "The README explains how to recover it.");
    const QString other = QStringLiteral("Couldn't save the goal.");
    struct Case {
        const char *name;
        std::function<std::unique_ptr<std::exception>()> error;
        QString sentence;
        bool passing;
    };
    const auto database = [](int code, const char *message) {
        return [code, message] { return std::make_unique<DatabaseError>(sqliteError(code, message)); };
    };
    const std::vector<Case> cases{
        {"busy", database(SQLITE_BUSY, "database is locked"), busy, true},
        {"busy snapshot", database(SQLITE_BUSY_SNAPSHOT, "database is locked"), busy, true},
        {"full", database(SQLITE_FULL, "database or disk is full"), full, true},
        {"read-only", database(SQLITE_READONLY, "attempt to write a readonly database"), readOnly, false},
        {"no permission", database(SQLITE_PERM, "access permission denied"), readOnly, false},
        {"moved", database(SQLITE_READONLY_DBMOVED, "attempt to write a readonly database"), gone, false},
        {"corrupt", database(SQLITE_CORRUPT, "database disk image is malformed"), damaged, false},
        {"trigger", database(SQLITE_CONSTRAINT_TRIGGER, "goal writes refused"), other, false},
        {"decoding", [] { return std::make_unique<focuskit::DecodingError>(QStringLiteral("NULL in goal.name")); }, other, false},
        {"busy at open",
         [] {
             return std::make_unique<focuskit::DatabaseFileError>(QStringLiteral("in use"), sqliteError(SQLITE_BUSY, "locked"));
         },
         busy, true},
        {"refused at open",
         [] { return std::make_unique<focuskit::DatabaseFileError>(QStringLiteral("not a Quillmark database")); }, other, false},
        {"compaction", [] { return std::make_unique<focuskit::CompactionError>(sqliteError(SQLITE_FULL, "full")); }, full, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::CapturedLog log;
        const std::unique_ptr<std::exception> error = c.error();
        EXPECT_EQ(StorageFailure::report(StorageAction::saveGoal, *error), c.sentence);
        EXPECT_EQ(StorageFailure::isPassing(StorageFailure::causeOf(*error)), c.passing);
        const QStringList lines = log.linesStartingWith(QStringLiteral("[Quillmark] Couldn't save the goal. "));
        ASSERT_EQ(lines.size(), 1);
        if (dynamic_cast<const DatabaseError *>(error.get())) {
            EXPECT_TRUE(lines.front().contains(QStringLiteral("while executing `UPDATE goal")))
                << lines.front().toStdString();
        }
    }
}

TEST(StorageFailureTest, RefusalsWordedForTheUserKeepTheirWords)
{
    testsupport::CapturedLog log;
    const focuskit::SessionPlanError running(focuskit::SessionPlanError::Kind::alreadyRunning);
    EXPECT_EQ(StorageFailure::report(StorageAction::startSession, running),
              QStringLiteral("Couldn't start the session. A session is already running. End it before starting another."));
    const focuskit::SuggestionError overlap("This stretch of work overlaps a session that is already stored.");
    EXPECT_EQ(StorageFailure::report(StorageAction::logSuggestion, overlap),
              QStringLiteral("Couldn't log the session. This stretch of work overlaps a session that is already stored."));
    // the fixed sentences of other places take the cause after them
    EXPECT_EQ(StorageFailure::report(QStringLiteral("Your work apps couldn\u2019t be saved."), sqliteError(SQLITE_FULL, "full")),
              QStringLiteral("Your work apps couldn\u2019t be saved. The disk is full. Free some space and try again."));
}
