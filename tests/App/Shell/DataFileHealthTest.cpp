#include "App/Shell/DataFile/DataFileHealth.h"

#include "App/Shared/Text/StorageFailure.h"
#include "FocusKit/Storage/Sqlite/DatabaseError.h"
#include "tests/App/Fakes/FakeNotificationSink.h"
#include "tests/Support/QtPrinters.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <sqlite3.h>

namespace quillmark {
namespace {

using Notification = FakeNotificationSink::Notification;

class DataFileHealthTest : public ::testing::Test
{
protected:
    bool inPlace = true;
    std::optional<QString> setAsideLog;
    FakeNotificationSink notifications;
    DataFileHealth health{{[this] { return inPlace; }, [this] { return setAsideLog; }}, notifications};
    QSignalSpy warningChanged{&health, &DataFileHealth::warningChanged};
};

// Each holdup is told once as it starts, and its end once with the words of the holdup that ended,
// also when one holdup follows another without a clear file between them.
TEST_F(DataFileHealthTest, EachHoldupIsToldOnceAndItsEndWithItsOwnWords)
{
    const Notification full{QStringLiteral("The disk is full"), StorageFailure::diskFullNotice()};
    const Notification held{QStringLiteral("Quillmark\u2019s data file is in use"), StorageFailure::fileHeldNotice()};
    const Notification room{QStringLiteral("Quillmark saved what it kept"), StorageFailure::diskRoomAgainNotice()};
    const Notification freed{QStringLiteral("Quillmark saved what it kept"), StorageFailure::fileFreeAgainNotice()};
    struct Step {
        RecordingHoldup holdup;
        QList<Notification> told;
        QString warning;
    };
    const Step steps[] = {
        {RecordingHoldup::none, {}, {}}, // nothing held: nothing to tell
        {RecordingHoldup::diskFull, {full}, StorageFailure::diskFullNotice()},
        {RecordingHoldup::diskFull, {}, StorageFailure::diskFullNotice()}, // every tick: told once
        {RecordingHoldup::none, {room}, {}},
        {RecordingHoldup::fileHeld, {held}, StorageFailure::fileHeldNotice()},
        {RecordingHoldup::diskFull, {full}, StorageFailure::diskFullNotice()},
        {RecordingHoldup::fileHeld, {held}, StorageFailure::fileHeldNotice()},
        {RecordingHoldup::none, {freed}, {}},
    };
    int index = 0;
    for (const Step &step : steps) {
        SCOPED_TRACE(index++);
        const qsizetype before = notifications.posted().size();
        const QString warningBefore = health.warning();
        warningChanged.clear();
        health.followHoldup(step.holdup);
        EXPECT_EQ(notifications.posted().mid(before), step.told);
        EXPECT_EQ(health.warning(), step.warning);
        EXPECT_EQ(health.holdup(), step.holdup);
        EXPECT_EQ(warningChanged.size(), step.warning == warningBefore ? 0 : 1);
    }
}

TEST_F(DataFileHealthTest, AFileGoneIsToldOnceAndOutweighsAHoldupOnTheIsland)
{
    health.checkDataFile();
    EXPECT_FALSE(health.isFileGone());
    EXPECT_TRUE(notifications.posted().isEmpty());

    health.followHoldup(RecordingHoldup::fileHeld);
    inPlace = false;
    health.checkDataFile();
    health.checkDataFile();
    EXPECT_TRUE(health.isFileGone());
    EXPECT_EQ(notifications.posted().size(), 2);
    EXPECT_EQ(notifications.posted().back(),
              (Notification{QStringLiteral("Quillmark\u2019s data file is gone"), StorageFailure::dataFileGoneNotice()}));
    // its changes are lost at quit, the holdup's only wait: the island says the worse
    EXPECT_EQ(health.warning(), StorageFailure::dataFileGoneNotice());

    health.followHoldup(RecordingHoldup::none);
    EXPECT_EQ(health.warning(), StorageFailure::dataFileGoneNotice());
    inPlace = true;
    health.checkDataFile();
    EXPECT_EQ(health.warning(), QString());
}

TEST_F(DataFileHealthTest, ALogSetAsideAndDamageAreToldOnceAProcess)
{
    setAsideLog = QStringLiteral("/data/quillmark.sqlite-wal.kept");
    health.checkDataFile();
    health.checkDataFile();
    const focuskit::DatabaseError damage(SQLITE_CORRUPT, SQLITE_CORRUPT, QStringLiteral("database disk image is malformed"));
    health.reportDamageOnce(damage);
    health.reportDamageOnce(damage);
    ASSERT_EQ(notifications.posted().size(), 2);
    EXPECT_EQ(notifications.posted()[0],
              (Notification{QStringLiteral("Quillmark kept a log file apart"), StorageFailure::setAsideLogNotice(*setAsideLog)}));
    EXPECT_EQ(notifications.posted()[1].title, QStringLiteral("Quillmark\u2019s database is damaged"));
    EXPECT_EQ(notifications.posted()[1].body, QString::fromUtf8(damage.what()));
    EXPECT_EQ(health.warning(), QString()); // neither keeps the recording from the file
}

} // namespace
} // namespace quillmark
