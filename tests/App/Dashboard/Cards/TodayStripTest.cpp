#include "App/Dashboard/Cards/TodayStrip.h"
#include "App/Dashboard/Cards/TodayStripModel.h"

#include "tests/Support/QtPrinters.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quillmark {
namespace {

using Totals = focuskit::RangeQuery::Totals;

const QColor green{76, 214, 118};
const QColor primary{243, 244, 246};
const QColor rose{240, 138, 130};

Totals totals(qint64 focused, qint64 logged, qint64 drift = 0, qint64 sessions = 0, qint64 interruptions = 0)
{
    return Totals{focused, logged, drift, sessions, interruptions, 0};
}

TEST(TodayStripTest, QualityAndInterruptions)
{
    struct Case { Totals totals; const char *quality; };
    for (const Case &c : {Case{totals(0, 0), "–"}, Case{totals(2400, 3000), "80%"}, Case{totals(1, 200), "1%"},
                          Case{totals(1, 8), "13%"}, // 12.5 rounds away from zero
                          Case{totals(300, 200), "150%"}}) { // not capped
        SCOPED_TRACE(c.quality);
        EXPECT_EQ(TodayStrip::qualityText(c.totals), QString::fromUtf8(c.quality));
    }
    EXPECT_EQ(TodayStrip::interruptionsText(0), QString());
    EXPECT_EQ(TodayStrip::interruptionsText(1), QStringLiteral("1 interruption"));
}

TEST(TodayStripTest, EmptyDay)
{
    const std::vector<TodayStrip::Tile> tiles = TodayStrip::tiles(totals(0, 0));
    ASSERT_EQ(tiles.size(), 5u);
    EXPECT_EQ(tiles[0], (TodayStrip::Tile{QStringLiteral("Focused"), QStringLiteral("0s"), green, {}}));
    EXPECT_EQ(tiles[1], (TodayStrip::Tile{QStringLiteral("Logged"), QStringLiteral("0s"), primary, QStringLiteral("excludes away time")}));
    EXPECT_EQ(tiles[2], (TodayStrip::Tile{QStringLiteral("Focus quality"), QStringLiteral("–"), primary, QStringLiteral("of logged time")}));
    EXPECT_EQ(tiles[3], (TodayStrip::Tile{QStringLiteral("Sessions"), QStringLiteral("0"), primary, {}}));
    EXPECT_EQ(tiles[4], (TodayStrip::Tile{QStringLiteral("Drift"), QStringLiteral("0s"), primary, {}}));
    EXPECT_EQ(TodayStrip::barFraction(totals(0, 0)), 0);
    EXPECT_EQ(TodayStrip::barTrackColor(totals(0, 0)), QColor(38, 42, 53));
}

TEST(TodayStripTest, BusyDay)
{
    const Totals day = totals(3900, 4500, 1, 3, 1);
    const std::vector<TodayStrip::Tile> tiles = TodayStrip::tiles(day);
    EXPECT_EQ(tiles[0].value, QStringLiteral("1h 05m"));
    EXPECT_EQ(tiles[3].detail, QStringLiteral("1 interruption"));
    EXPECT_EQ(tiles[4].value, QStringLiteral("1s"));
    EXPECT_EQ(tiles[4].color, rose); // one second of drift is enough

    struct Case { Totals totals; double fraction; };
    for (const Case &c : {Case{totals(100, 100), 1.0}, Case{totals(0, 100), 0.0}, Case{totals(300, 200), 1.0},
                          Case{totals(25, 100), 0.25}}) {
        EXPECT_DOUBLE_EQ(TodayStrip::barFraction(c.totals), c.fraction);
    }
    QColor track(224, 85, 74);
    track.setAlphaF(0.35f);
    EXPECT_EQ(TodayStrip::barTrackColor(day), track);
}

TEST(TodayStripModelTest, SubtitleWhileASessionRuns)
{
    TodayStripModel model;
    QSignalSpy content(&model, &TodayStripModel::contentChanged);
    EXPECT_EQ(model.subtitle(), QString());
    model.setToday(totals(0, 0), true);
    EXPECT_EQ(model.subtitle(), QStringLiteral("Plus the session in progress, once it ends"));
    EXPECT_EQ(model.tiles()->count(), 5);
    model.setToday(totals(0, 0), true);
    EXPECT_EQ(content.count(), 1);
}

// The view keeps each tile's delegate across reloads: a day's new figures change the rows in place.
TEST(TodayStripModelTest, NewFiguresChangeTheTilesInPlace)
{
    TodayStripModel model;
    QAbstractItemModelTester tester(model.tiles(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy changed(model.tiles(), &QAbstractItemModel::dataChanged);
    QSignalSpy reset(model.tiles(), &QAbstractItemModel::modelReset);
    QSignalSpy removed(model.tiles(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(model.tiles(), &QAbstractItemModel::rowsInserted);
    model.setToday(totals(3900, 5400), false);
    EXPECT_GT(changed.count(), 0);
    EXPECT_EQ(reset.count() + removed.count() + inserted.count(), 0);
    EXPECT_EQ(model.tiles()->value(0, "value"), QStringLiteral("1h 05m"));
}

} // namespace
} // namespace quillmark
