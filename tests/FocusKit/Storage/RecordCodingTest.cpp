// Every record's encode and decode agree: a row made from encode() under columns() decodes to the
// same value. Catches a column listed in one order and encoded in another, or a decode that reads
// a column under another name.

#include "FocusKit/Storage/Mappings/ActivityIntervalMapping.h"
#include "FocusKit/Storage/Mappings/CategoryDayRollupMapping.h"
#include "FocusKit/Storage/Mappings/ClassificationMapping.h"
#include "FocusKit/Storage/Sqlite/DatabaseError.h"
#include "FocusKit/Storage/Mappings/DayRollupMapping.h"
#include "FocusKit/Storage/Mappings/FocusRunMapping.h"
#include "FocusKit/Storage/Mappings/GoalMapping.h"
#include "FocusKit/Storage/Mappings/HeartbeatMapping.h"
#include "FocusKit/Storage/Mappings/LogEntryMapping.h"
#include "FocusKit/Storage/Mappings/ScoreDayMapping.h"
#include "FocusKit/Storage/Mappings/SessionMapping.h"
#include "FocusKit/Storage/Mappings/SessionTargetMapping.h"
#include "FocusKit/Storage/Mappings/WorkTargetMapping.h"
#include "tests/Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <memory>

using namespace focuskit;

namespace {

template<typename T>
Row rowOf(const T &record)
{
    return Row(std::make_shared<const Row::Columns>(RecordMapping<T>::columns()), RecordMapping<T>::encode(record));
}

// `full` sets every field to a distinctive value; `bare` leaves every optional field absent.
template<typename T>
struct Samples;

template<>
struct Samples<Goal>
{
    static Goal full()
    {
        return {"G-1", "Thesis", "#4CD676", "book", 7200, TargetUnit::count, "pages", TargetPeriod::weekly,
                GoalState::setAside, 3, 1'700'000'000.25, 1'700'000'100.5};
    }
    static Goal bare() { return {"G-2", "Run", "#FF0000", {}, {}, TargetUnit::seconds, {}, {}, GoalState::active, 1, 0.0, {}}; }
};

template<>
struct Samples<WorkTarget>
{
    static WorkTarget full() { return {"W-1", "G-1", TargetKind::site, "firefox-esr", "docs.qt.io", "/qt-6", 12.5}; }
    static WorkTarget bare() { return {"W-2", "G-1", TargetKind::app, {}, {}, {}, 0.0}; }
};

template<>
struct Samples<Session>
{
    static Session full()
    {
        return {"S-1", "G-1", "Chapter 2", 100.125, 1900.875, 1800, false, SessionEndReason::endedEarly,
                SessionSource::suggested, 1500, 200, 100, 4, 900};
    }
    static Session bare() { return {"S-2", {}, {}, 50.5, {}, 60, true, {}, SessionSource::manual, {}, {}, {}, {}, {}}; }
};

template<>
struct Samples<SessionTarget>
{
    static SessionTarget full() { return {"S-1", TargetKind::site, "chromium", "github.com", "/qt"}; }
    static SessionTarget bare() { return {"S-1", TargetKind::app, {}, {}, {}}; }
};

template<>
struct Samples<FocusRun>
{
    static FocusRun full()
    {
        return {41, "S-1", "G-1", RunKind::drift, 10.25, 70.75, 61, 2, 3, "org.kde.konsole", "Konsole", "qt.io",
                RunEndReason::sessionEnd};
    }
    static FocusRun bare() { return {{}, "S-1", {}, RunKind::idle, 0.0, 0.5, 1, 0, 0, {}, {}, {}, {}}; }
};

template<>
struct Samples<LogEntry>
{
    static LogEntry full() { return {"L-1", "G-1", 99.5, 12, TargetUnit::count, "read"}; }
    static LogEntry bare() { return {"L-2", "G-1", 0.0, 0, TargetUnit::seconds, {}}; }
};

template<>
struct Samples<DayRollup>
{
    static DayRollup full() { return {"2026-03-29", "G-1", 1, 2, 3, 4, 5, 6}; }
    static DayRollup bare() { return {"2026-03-30", {}, 60, 90, 30, 1, 2, 45}; }
};

template<>
struct Samples<CategoryDayRollup>
{
    static CategoryDayRollup full() { return {"2026-03-29", CategoryDayRollup::goalBucket("G-1"), 3600}; }
    static CategoryDayRollup bare() { return {}; }
};

template<>
struct Samples<ScoreDay>
{
    static ScoreDay full() { return {"2026-03-29", 12.75, 0.1 + 0.2}; }
    static ScoreDay bare() { return {}; }
};

template<>
struct Samples<Classification>
{
    static Classification full() { return {TargetKind::site, "github.com", "dev", ClassificationSource::user}; }
    static Classification bare() { return {}; }
};

template<>
struct Samples<Heartbeat>
{
    static Heartbeat full() { return {.at = 1'700'000'000.001}; }
    static Heartbeat bare() { return {}; }
};

template<>
struct Samples<ActivityInterval>
{
    static ActivityInterval full()
    {
        return {7, 10.5, 20.25, ActivityState::active, "firefox-esr", "Firefox", "qt.io", "/docs", true};
    }
    static ActivityInterval bare() { return {{}, 0.0, {}, ActivityState::asleep, {}, {}, {}, {}, false}; }
};

template<typename T>
struct RecordCodingTest : ::testing::Test
{
};

using AllRecords = ::testing::Types<Goal, WorkTarget, Session, SessionTarget, FocusRun, LogEntry, DayRollup,
                                    CategoryDayRollup, ScoreDay, Classification, Heartbeat, ActivityInterval>;
TYPED_TEST_SUITE(RecordCodingTest, AllRecords);

} // namespace

TYPED_TEST(RecordCodingTest, EncodedRowDecodesToTheSameValue)
{
    using M = RecordMapping<TypeParam>;
    for (const TypeParam &record : {Samples<TypeParam>::full(), Samples<TypeParam>::bare()}) {
        EXPECT_EQ(M::encode(record).size(), M::columns().size());
        EXPECT_EQ(M::decode(rowOf(record)), record);
    }
    EXPECT_NE(Samples<TypeParam>::full(), Samples<TypeParam>::bare());
}

TYPED_TEST(RecordCodingTest, KeyColumnsAreColumns)
{
    using M = RecordMapping<TypeParam>;
    for (const QString &column : M::primaryKey())
        EXPECT_TRUE(M::columns().contains(column)) << column.toStdString();
}

TYPED_TEST(RecordCodingTest, MissingColumnIsADecodingError)
{
    using M = RecordMapping<TypeParam>;
    const TypeParam record = Samples<TypeParam>::full();
    const QStringList columns = M::columns();
    const QVariantList values = M::encode(record);
    for (qsizetype dropped = 0; dropped < columns.size(); ++dropped) {
        SCOPED_TRACE(columns[dropped].toStdString());
        QStringList fewerColumns = columns;
        QVariantList fewerValues = values;
        fewerColumns.removeAt(dropped);
        fewerValues.removeAt(dropped);
        EXPECT_THROW((void)M::decode(Row(std::make_shared<const Row::Columns>(fewerColumns), fewerValues)),
                     DecodingError);
    }
}
