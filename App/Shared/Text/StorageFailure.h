#pragma once

#include <QString>

#include <exception>

namespace quillmark {

/** What the user asked of the data file, named in the sentence that says it failed. */
enum class StorageAction {
    openData,
    readData,
    startSession,
    endSession,
    saveGoal,
    deleteGoal,
    addWorkTarget,
    removeWorkTarget,
    deleteEverything,
    loadDashboard,
    loadDay,
    logSuggestion,
};

/**
 * The one place that turns a failed read or write of the data file into what the user reads: a
 * fixed sentence for what failed ("Couldn't save the goal."), then one for why, chosen by the
 * cause ("Another program may be using Quillmark's data file."). The technical text (SQLite's
 * codes, message and statement) goes to the log only, under quillmark.storage.
 */
namespace StorageFailure {

enum class Cause { busy, diskFull, readOnly, fileGone, damaged, other };

[[nodiscard]] Cause causeOf(const std::exception &error);
/** A busy file and a full disk pass, on their own or by the user's hand: worth trying again. */
[[nodiscard]] bool isPassing(Cause cause);
/** "Couldn't save the goal." */
[[nodiscard]] QString failedText(StorageAction action);
/** Why, in words: "The disk is full. Free some space and try again."; empty for `other`, whose
    detail only the log can tell. */
[[nodiscard]] QString causeText(Cause cause);
/** `failed`, then causeText when there is one. */
[[nodiscard]] QString sentence(const QString &failed, Cause cause);
/** Logs `failed` with the error's technical text, then gives its sentence. A refusal that already
    speaks to the user (a session plan or a suggestion that cannot be stored) keeps its own words
    after `failed`. */
QString report(const QString &failed, const std::exception &error);
/** report() with failedText(action). */
QString report(StorageAction action, const std::exception &error);
/** What the user is told once the data file was moved, deleted or replaced while open. */
[[nodiscard]] QString dataFileGoneNotice();
/** What the user is told once a log of changes that belongs to another file was kept apart at `path`. */
[[nodiscard]] QString setAsideLogNotice(const QString &path);
/** What the user is told while the disk is too full to record into the data file. */
[[nodiscard]] QString diskFullNotice();
/** What the user is told once there is room again and what was kept in memory is in the data file. */
[[nodiscard]] QString diskRoomAgainNotice();
/** What the user is told while another program holds the data file, so that what Quillmark
    records waits in memory. */
[[nodiscard]] QString fileHeldNotice();
/** What the user is told once the other program let go and what was kept in memory is in the
    data file. */
[[nodiscard]] QString fileFreeAgainNotice();

} // namespace StorageFailure
} // namespace quillmark
