#include "App/Shared/Text/StorageFailure.h"

#include "FocusKit/Analytics/SuggestionError.h"
#include "FocusKit/Facade/CompactionError.h"
#include "FocusKit/Facade/SessionPlanError.h"
#include "FocusKit/Storage/Sqlite/DatabaseError.h"
#include "FocusKit/Storage/StorageLog.h"

#include <QCoreApplication>
#include <QLoggingCategory>

namespace quillmark::StorageFailure {

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("StorageFailure", text);
}

Cause causeOf(const focuskit::DatabaseError &error)
{
    if (error.isBusy())
        return Cause::busy;
    if (error.isDiskFull())
        return Cause::diskFull;
    if (error.isFileGone())
        return Cause::fileGone;
    if (error.isReadOnly())
        return Cause::readOnly;
    if (error.isDamage())
        return Cause::damaged;
    return Cause::other;
}

const focuskit::DatabaseError *databaseErrorIn(const std::exception &error)
{
    if (const auto *database = dynamic_cast<const focuskit::DatabaseError *>(&error))
        return database;
    if (const auto *file = dynamic_cast<const focuskit::DatabaseFileError *>(&error))
        return file->cause() ? &*file->cause() : nullptr;
    if (const auto *compaction = dynamic_cast<const focuskit::CompactionError *>(&error))
        return &compaction->cause();
    return nullptr;
}

} // namespace

Cause causeOf(const std::exception &error)
{
    const focuskit::DatabaseError *database = databaseErrorIn(error);
    return database ? causeOf(*database) : Cause::other;
}

bool isPassing(Cause cause)
{
    return cause == Cause::busy || cause == Cause::diskFull;
}

QString failedText(StorageAction action)
{
    switch (action) {
    case StorageAction::openData:
        return translated("Quillmark couldn't open its data file.");
    case StorageAction::readData:
        return translated("Couldn't read Quillmark's data.");
    case StorageAction::startSession:
        return translated("Couldn't start the session.");
    case StorageAction::endSession:
        return translated("Couldn't end the session.");
    case StorageAction::saveGoal:
        return translated("Couldn't save the goal.");
    case StorageAction::deleteGoal:
        return translated("Couldn't delete the goal.");
    case StorageAction::addWorkTarget:
        return translated("Couldn't add it to the work list.");
    case StorageAction::removeWorkTarget:
        return translated("Couldn't remove it from the work list.");
    case StorageAction::deleteEverything:
        return translated("Couldn't delete your data.");
    case StorageAction::loadDashboard:
        return translated("Couldn't load your insights.");
    case StorageAction::loadDay:
        return translated("Couldn't load the day's sessions.");
    case StorageAction::logSuggestion:
        return translated("Couldn't log the session.");
    }
    Q_UNREACHABLE();
}

QString causeText(Cause cause)
{
    switch (cause) {
    case Cause::busy:
        return translated("Another program may be using Quillmark's data file.");
    case Cause::diskFull:
        return translated("The disk is full. Free some space and try again.");
    case Cause::readOnly:
        return translated("Quillmark's data file can't be written. Check that it and its folder belong to you.");
    case Cause::fileGone:
        return translated("Quillmark's data file was moved or deleted. Quit Quillmark and start it again.");
    case Cause::damaged:
        return translated("Quillmark's data file is damaged. The README explains how to recover it.");
    case Cause::other:
        return {};
    }
    Q_UNREACHABLE();
}

QString sentence(const QString &failed, Cause cause)
{
    const QString why = causeText(cause);
    return why.isEmpty() ? failed : failed + u' ' + why;
}

QString report(const QString &failed, const std::exception &error)
{
    const focuskit::DatabaseError *database = databaseErrorIn(error);
    const QString technical = database ? database->detail() : QString::fromUtf8(error.what());
    qCWarning(focuskit::lcStorage).noquote() << QStringLiteral("[Quillmark] ") + failed + u' ' + technical;
    // These refusals are worded for the user already; their cause is not the file.
    if (dynamic_cast<const focuskit::SessionPlanError *>(&error) || dynamic_cast<const focuskit::SuggestionError *>(&error))
        return failed + u' ' + QString::fromUtf8(error.what());
    return sentence(failed, causeOf(error));
}

QString report(StorageAction action, const std::exception &error)
{
    return report(failedText(action), error);
}

QString dataFileGoneNotice()
{
    // SQLite goes on writing into the file it opened, which the next start will not find there.
    return translated("Quillmark's data file was moved or deleted, so what Quillmark records now is not saved. "
                      "Quit Quillmark and start it again.");
}

QString setAsideLogNotice(const QString &path)
{
    return translated("Beside its data file, Quillmark found a log of changes made to another file, and kept it "
                      "apart as %1 instead of mixing it in. Your data file is as it was.")
        .arg(path);
}

QString diskFullNotice()
{
    return translated("The disk is full, so Quillmark keeps what it records in memory until there is room. "
                      "Free some space before you log out or quit, or that time is lost.");
}

QString diskRoomAgainNotice()
{
    return translated("There is room on the disk again: what Quillmark kept in memory is now in its data file.");
}

QString fileHeldNotice()
{
    return translated("Another program is using Quillmark's data file, so Quillmark keeps what it records in memory "
                      "and saves it once that program lets go, or at its next start.");
}

QString fileFreeAgainNotice()
{
    return translated("The other program let go of Quillmark's data file: what Quillmark kept in memory is now in "
                      "its data file.");
}

} // namespace quillmark::StorageFailure
