#include "FocusKit/Rollups/CategoryRollupBuilder.h"

#include "FocusKit/Rollups/CalendarDay.h"

#include "FocusKit/Storage/Stores/ClassificationStore.h"

#include "RollupFixture.h"

using namespace focuskit;
using focuskit::testing::RollupFixture;

namespace {
using Buckets = std::map<QString, qint64>;

struct CategoryRollupBuilderTest : RollupFixture
{
    void SetUp() override
    {
        RollupFixture::SetUp();
        queue.write([](Connection &db) {
            ClassificationStore::upsert(
                {
                    {TargetKind::app, QStringLiteral("org.gnome.Terminal"), QStringLiteral("dev"), ClassificationSource::bundled},
                    {TargetKind::app, QStringLiteral("firefox-esr"), QStringLiteral("browsing"), ClassificationSource::bundled},
                    {TargetKind::site, QStringLiteral("youtube.com"), QStringLiteral("media"), ClassificationSource::bundled},
                },
                db);
        });
    }

    void rebuild(const QString &day, double now)
    {
        queue.write([&](Connection &db) { CategoryRollupBuilder::rebuild(day, calendar, now, db); });
    }
};

const QString firefox = QStringLiteral("firefox-esr");
} // namespace

TEST_F(CategoryRollupBuilderTest, SplitsIntervalsAtMidnightAndRoundsEachOnItsOwn)
{
    const double later = at(2024, 6, 1, 12);
    // 23:00 to 01:00: an hour on each day.
    addInterval(at(2024, 3, 4, 23), at(2024, 3, 5, 1));
    // 0.6 s twice gives 2 s (each rounded alone), 0.4 s nothing, exactly 0.5 s one second.
    addInterval(at(2024, 3, 5, 9), at(2024, 3, 5, 9, 0, 0.6), ActivityState::active, firefox);
    addInterval(at(2024, 3, 5, 9, 0, 0.6), at(2024, 3, 5, 9, 0, 1.2), ActivityState::active, firefox);
    addInterval(at(2024, 3, 5, 9, 1), at(2024, 3, 5, 9, 1, 0.4), ActivityState::active, QStringLiteral("org.gnome.Nautilus"));
    addInterval(at(2024, 3, 5, 9, 2), at(2024, 3, 5, 9, 2, 0.5), ActivityState::active, QStringLiteral("org.gnome.Calculator"));
    // Away time never counts, however long.
    addInterval(at(2024, 3, 5, 10), at(2024, 3, 5, 14), ActivityState::idle);
    addInterval(at(2024, 3, 5, 14), at(2024, 3, 5, 15), ActivityState::locked);
    addInterval(at(2024, 3, 5, 15), at(2024, 3, 5, 16), ActivityState::asleep);
    // An uncovered site falls back to the browser's own rule; a covered one takes the site's.
    addInterval(at(2024, 3, 5, 16), at(2024, 3, 5, 16, 10), ActivityState::active, firefox, QStringLiteral("example.org"));
    addInterval(at(2024, 3, 5, 16, 10), at(2024, 3, 5, 16, 30), ActivityState::active, firefox, QStringLiteral("m.youtube.com"));

    rebuild(QStringLiteral("2024-03-04"), later);
    rebuild(QStringLiteral("2024-03-05"), later);
    EXPECT_EQ(buckets(QStringLiteral("2024-03-04")), (Buckets{{QStringLiteral("dev"), 3600}}));
    EXPECT_EQ(buckets(QStringLiteral("2024-03-05")), (Buckets{{QStringLiteral("dev"), 3600},
                                                              {QStringLiteral("browsing"), 2 + 600},
                                                              {QStringLiteral("other"), 1},
                                                              {QStringLiteral("media"), 1200}}));
}

TEST_F(CategoryRollupBuilderTest, AnOpenIntervalCountsUpToNowOnTodayAndToTheWindowOnAPastDay)
{
    // Open since 09:00 on the 5th; the session ends at 10:00 on the 6th.
    addInterval(at(2024, 3, 5, 9), std::nullopt);
    const double now = at(2024, 3, 6, 10);
    rebuild(QStringLiteral("2024-03-05"), now);
    rebuild(QStringLiteral("2024-03-06"), now);
    EXPECT_EQ(buckets(QStringLiteral("2024-03-05")), (Buckets{{QStringLiteral("dev"), 15 * 3600}}));
    // Ten hours so far today, not the fourteen left until midnight.
    EXPECT_EQ(buckets(QStringLiteral("2024-03-06")), (Buckets{{QStringLiteral("dev"), 10 * 3600}}));
    // A day that has not begun yet gets nothing.
    rebuild(QStringLiteral("2024-03-07"), now);
    EXPECT_TRUE(buckets(QStringLiteral("2024-03-07")).empty());
}

TEST_F(CategoryRollupBuilderTest, DaysOf23And25HoursCountTheirRealLength)
{
    addInterval(at(2024, 3, 30, 12), at(2024, 4, 1, 12));
    addInterval(at(2024, 10, 26, 12), at(2024, 10, 28, 12));
    const double later = at(2024, 12, 1);
    rebuild(QStringLiteral("2024-03-31"), later);
    rebuild(QStringLiteral("2024-10-27"), later);
    EXPECT_EQ(buckets(QStringLiteral("2024-03-31")), (Buckets{{QStringLiteral("dev"), 23 * 3600}}));
    EXPECT_EQ(buckets(QStringLiteral("2024-10-27")), (Buckets{{QStringLiteral("dev"), 25 * 3600}}));
}

TEST_F(CategoryRollupBuilderTest, ActivityGoesToTheFirstGoalWhoseWorkListMatches)
{
    // "archived" comes first by sort order and still wins; "empty" has no targets and never matches.
    addGoal(QStringLiteral("empty"), 0, 1);
    addGoal(QStringLiteral("archived"), 1, 2, GoalState::archived);
    addGoal(QStringLiteral("active"), 1, 3);
    addTarget(QStringLiteral("active"), TargetKind::site, QStringLiteral("github.com"));
    addTarget(QStringLiteral("archived"), TargetKind::site, QStringLiteral("github.com"));
    addTarget(QStringLiteral("active"), TargetKind::site, QStringLiteral("docs.example.org"), QStringLiteral("/guide"));
    addTarget(QStringLiteral("active"), TargetKind::app, QStringLiteral("org.gnome.TextEditor"));

    addInterval(at(2024, 3, 5, 9), at(2024, 3, 5, 9, 10), ActivityState::active, firefox, QStringLiteral("api.github.com"));
    addInterval(at(2024, 3, 5, 9, 10), at(2024, 3, 5, 9, 20), ActivityState::active, firefox,
                QStringLiteral("docs.example.org"), QStringLiteral("/guide/intro"));
    // A sibling path is not under the prefix: classified by host, then by the browser.
    addInterval(at(2024, 3, 5, 9, 20), at(2024, 3, 5, 9, 25), ActivityState::active, firefox,
                QStringLiteral("docs.example.org"), QStringLiteral("/guidebook"));
    addInterval(at(2024, 3, 5, 9, 25), at(2024, 3, 5, 9, 30), ActivityState::active, QStringLiteral("org.gnome.TextEditor"));
    addInterval(at(2024, 3, 5, 9, 30), at(2024, 3, 5, 9, 31), ActivityState::active, QStringLiteral("com.example.Unknown"));

    rebuild(QStringLiteral("2024-03-05"), at(2024, 3, 6));
    EXPECT_EQ(buckets(QStringLiteral("2024-03-05")), (Buckets{{QStringLiteral("goal:archived"), 600},
                                                              {QStringLiteral("goal:active"), 600 + 300},
                                                              {QStringLiteral("browsing"), 300},
                                                              {QStringLiteral("other"), 60}}));
}

TEST_F(CategoryRollupBuilderTest, ADayLeftWithoutActiveTimeLosesItsRowsAndABadKeyTouchesNothing)
{
    addInterval(at(2024, 3, 5, 9), at(2024, 3, 5, 10));
    rebuild(QStringLiteral("2024-03-05"), at(2024, 3, 6));
    ASSERT_FALSE(buckets(QStringLiteral("2024-03-05")).empty());

    queue.write([](Connection &db) { db.execute(QStringLiteral("UPDATE activity_interval SET state = 'idle', bundle_id = NULL")); });
    for (const char *key : {"2024-03", "x-y-z", ""}) {
        SCOPED_TRACE(key);
        rebuild(QString::fromLatin1(key), at(2024, 3, 6));
        EXPECT_EQ(count("category_day_rollup"), 1);
    }
    rebuild(QStringLiteral("2024-03-05"), at(2024, 3, 6));
    EXPECT_EQ(count("category_day_rollup"), 0);
}

// Samoa skipped 30 December 2011: that day is empty, and rebuilt among many others (as the
// maintenance rebuilds them) it must hide neither the 29th nor the 31st.
TEST_F(CategoryRollupBuilderTest, ADaySkippedWholeHidesNoOtherDay)
{
    calendar = Calendar{QTimeZone(QByteArrayLiteral("Pacific/Apia")), Qt::Monday};
    addInterval(at(2011, 12, 29, 12), at(2011, 12, 29, 13));
    addInterval(at(2011, 12, 31, 12), at(2011, 12, 31, 14));
    const double later = at(2012, 3, 1);
    // how the days are sorted varies with their number
    for (int before = 0; before <= 40; ++before) {
        SCOPED_TRACE(before);
        QStringList days;
        for (QDate day = QDate(2011, 12, 29).addDays(-before); day <= QDate(2012, 1, 20); day = day.addDays(1))
            days.append(CalendarDay::key(day));
        queue.write([&](Connection &db) { CategoryRollupBuilder::rebuild(days, calendar, later, db); });
        EXPECT_EQ(buckets(QStringLiteral("2011-12-29")), (Buckets{{QStringLiteral("dev"), 3600}}));
        EXPECT_EQ(buckets(QStringLiteral("2011-12-31")), (Buckets{{QStringLiteral("dev"), 7200}}));
    }
}
