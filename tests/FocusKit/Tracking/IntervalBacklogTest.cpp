#include "FocusKit/Tracking/IntervalBacklog.h"
#include "FocusKit/Tracking/IntervalBacklogFile.h"

#include "FocusKit/Storage/Sqlite/DatabaseError.h"
#include "tests/FocusKit/Tracking/TrackingDatabase.h"
#include "tests/Support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <tuple>

using namespace focuskit;

namespace {

ActivityInterval next(double startedAt, std::optional<QString> bundleId, ActivityState state = ActivityState::active)
{
    ActivityInterval interval = test::interval(startedAt, std::nullopt, state, std::move(bundleId));
    return interval;
}

/** Two switches after the open interval, across a step of the clock, and a stop. */
IntervalBacklog sample(const ActivityInterval &open)
{
    ActivityInterval browser = next(1'700'000'120.125, QStringLiteral("chromium"));
    browser.appName = QStringLiteral("Chromium \u00e9 \"quoted\"");
    browser.host = QStringLiteral("example.com");
    browser.path = QStringLiteral("/a/b");
    browser.isBrowser = true;
    return IntervalBacklog{open,
                           {{browser, 1'700'000'120.125}, {next(1'700'000'090.5, std::nullopt, ActivityState::idle), 1'700'000'130.75}},
                           1'700'000'100.0625};
}

struct IntervalBacklogTest : ::testing::Test
{
    QTemporaryDir folder;
    test::TrackingDatabase database;
    QString path() const { return folder.filePath(QStringLiteral("quillmark.sqlite-waiting")); }
};

} // namespace

TEST_F(IntervalBacklogTest, AKeptBacklogReadsBackAsItWasWrittenAndReplacesALinkAtItsPath)
{
    ActivityInterval open = next(1'700'000'000.2, QStringLiteral("org.gnome.gedit"));
    open.id = 41;
    const IntervalBacklog kept = sample(open);
    const QString elsewhere = folder.filePath(QStringLiteral("elsewhere"));
    QFile target(elsewhere);
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    target.write("not ours");
    target.close();
    ASSERT_TRUE(QFile::link(elsewhere, path()));

    EXPECT_EQ(IntervalBacklogFile::load(folder.filePath(QStringLiteral("nothing"))), std::nullopt);
    ASSERT_TRUE(IntervalBacklogFile::save(kept, path()));
    EXPECT_EQ(IntervalBacklogFile::load(path()), kept);
    EXPECT_FALSE(QFileInfo(path()).isSymLink());
    EXPECT_EQ(QFileInfo(path()).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);
    ASSERT_TRUE(target.open(QIODevice::ReadOnly));
    EXPECT_EQ(target.readAll(), QByteArray("not ours"));

    EXPECT_TRUE(IntervalBacklogFile::remove(path()));
    EXPECT_EQ(IntervalBacklogFile::load(path()), std::nullopt);
}

TEST_F(IntervalBacklogTest, WhatIsNoBacklogIsRefusedAndLeftAsItIs)
{
    for (const QByteArray &text : {QByteArray(""), QByteArray("{\"format\":2,\"changes\":[]}"),
                                   QByteArray("{\"format\":1,\"changes\":[{\"startedAt\":5,\"state\":\"dozing\","
                                              "\"previousEndsAt\":5}]}"),
                                   QByteArray("{\"format\":1,\"changes\":[{\"startedAt\":5,\"state\":\"idle\"}]}")}) {
        SCOPED_TRACE(text.toStdString());
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        EXPECT_THROW((void)IntervalBacklogFile::load(path()), DecodingError);
        EXPECT_TRUE(QFile::exists(path()));
    }
}

TEST_F(IntervalBacklogTest, AKeptBacklogIsStoredOnceAndClosesOnlyTheIntervalItLeftOpen)
{
    const ActivityInterval open = database.insert(next(100, QStringLiteral("org.gnome.gedit")));
    IntervalBacklog kept{open, {{next(120, QStringLiteral("kitty")), 120}}, 150};
    database.db.write([&](Connection &db) { kept.storeKept(db); });
    // a start that stored it and stopped before the file was removed
    database.db.write([&](Connection &db) { kept.storeKept(db); });
    const auto stored = [this] {
        std::vector<std::tuple<double, std::optional<double>, QString>> rows;
        for (const ActivityInterval &i : database.intervals())
            rows.emplace_back(i.startedAt, i.endedAt, i.bundleId.value_or(QString()));
        return rows;
    };
    using Rows = std::vector<std::tuple<double, std::optional<double>, QString>>;
    EXPECT_EQ(stored(), (Rows{{100, 120, QStringLiteral("org.gnome.gedit")}, {120, 150, QStringLiteral("kitty")}}));

    // The file moved on: the interval it names was closed since, or is another one now.
    const ActivityInterval reopened = database.insert(next(200, QStringLiteral("org.gnome.gedit")));
    kept = IntervalBacklog{reopened, {{next(260, QStringLiteral("kitty")), 260}}, std::nullopt};
    kept.open->startedAt = 190;
    database.db.write([&](Connection &db) { kept.storeKept(db); });
    EXPECT_EQ(stored(), (Rows{{100, 120, QStringLiteral("org.gnome.gedit")},
                              {120, 150, QStringLiteral("kitty")},
                              {200, std::nullopt, QStringLiteral("org.gnome.gedit")},
                              {260, std::nullopt, QStringLiteral("kitty")}}));
}
