#include "FocusKit/Storage/Stores/IntervalCache.h"

#include "FocusKit/Storage/Mappings/ActivityIntervalMapping.h"
#include "FocusKit/Storage/Mappings/IntervalDay.h"
#include "FocusKit/Storage/Sqlite/DatabaseQueue.h"
#include "FocusKit/Storage/Stores/IntervalStore.h"
#include "tests/Support/MigratedDatabase.h"
#include "tests/Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <stdexcept>

using namespace focuskit;

namespace {

ActivityInterval interval(double start, std::optional<double> end, const char *bundleId, const char *host = nullptr)
{
    ActivityInterval interval;
    interval.startedAt = start;
    interval.endedAt = end;
    interval.bundleId = QString::fromLatin1(bundleId);
    interval.appName = QString::fromLatin1(bundleId).section(u'.', -1);
    if (host)
        interval.host = QString::fromLatin1(host);
    interval.isBrowser = host != nullptr;
    return interval;
}

/** The kept intervals of [from, to) of a cache with texts on demand, after a refresh and a resolve
    of them, as `IntervalCache::overlapping` gives them. */
std::vector<ActivityInterval> resolvedWindow(IntervalCache &cache, double from, double to, Connection &db)
{
    cache.refresh(from, db);
    std::vector<std::size_t> inWindow;
    for (std::size_t index = 0; index < cache.entries().size(); ++index) {
        const IntervalCache::Entry &entry = cache.entries()[index];
        if (entry.startedAt < to && (!entry.endedAt || *entry.endedAt > from))
            inWindow.push_back(index);
    }
    cache.resolve(inWindow, db);
    std::vector<ActivityInterval> result;
    for (const std::size_t index : inWindow) {
        const IntervalCache::Entry &entry = cache.entries()[index];
        ActivityInterval &interval = result.emplace_back(cache.shown(entry.shown));
        interval.id = entry.id;
        interval.startedAt = entry.startedAt;
        interval.endedAt = entry.endedAt;
    }
    return result;
}

} // namespace

// After every kind of write the cache must answer exactly what a fresh read of the table answers.
TEST(IntervalCache, AnswersWhatTheTableHoldsAfterEveryKindOfWrite)
{
    focuskit::testing::MigratedFile file;
    DatabaseQueue &queue = file.queue;

    const double t = 1'700'000'000;
    queue.write([&](Connection &db) {
        for (ActivityInterval row : {interval(t - 9000, t - 8000, "org.old"), interval(t - 3000, t - 1000, "org.editor"),
                                     interval(t - 1000, t - 400, "firefox-esr", "docs.example"),
                                     interval(t - 400, t - 100, "org.editor"), interval(t - 100, std::nullopt, "org.term")})
            Records::insert(row, db);
    });

    IntervalCache cache;
    // Its rows resolved only for the window of each step, so some stay unresolved over writes.
    IntervalCache onDemand(0, IntervalCache::Texts::onDemand);
    double from = t - 2000;
    double to = t;
    const auto closeOpenAndStart = [](double at, const char *bundleId) {
        return [=](Connection &db) {
            if (const std::optional<ActivityInterval> open = IntervalStore::latestOpen(db))
                IntervalStore::close(*open, at, db);
            ActivityInterval next = interval(at, std::nullopt, bundleId);
            Records::insert(next, db);
        };
    };
    struct Step
    {
        const char *what;
        std::function<void(Connection &)> write;
        double from;
        double to;
    };
    const std::vector<Step> steps{
        {"first read", [](Connection &) {}, from, to},
        {"a focus change", closeOpenAndStart(t + 10, "org.chat"), from, t + 20},
        {"another, then the clock moves on", closeOpenAndStart(t + 30, "org.editor"), from, t + 60},
        {"the open interval gets its site",
         [](Connection &db) { db.execute(QStringLiteral("UPDATE activity_interval SET host = 'a.example' WHERE ended_at IS NULL")); },
         from, t + 70},
        {"a settled interval changes its text",
         [&](Connection &db) { db.execute(QStringLiteral("UPDATE activity_interval SET app_name = 'Docs' WHERE host = 'docs.example'")); },
         from, t + 80},
        {"old intervals pruned", [&](Connection &db) { IntervalStore::prune(t - 10000, t - 500, db); }, from, t + 90},
        {"a row put back below the settled ids",
         [&](Connection &db) {
             db.execute(QStringLiteral("INSERT INTO activity_interval (id, started_at, ended_at, state) VALUES (2, ?, ?, 'idle')"),
                        {t - 1500, t - 1200});
         },
         from, t + 100},
        {"the window starts earlier", [](Connection &) {}, t - 8500, t + 110},
        {"the window starts later", [](Connection &) {}, t - 300, t + 120},
        {"the window ends earlier", [](Connection &) {}, t - 300, t + 20},
        {"everything erased", [](Connection &db) { db.execute(QStringLiteral("DELETE FROM activity_interval")); }, from,
         t + 130},
        {"tracking starts again",
         [&](Connection &db) {
             closeOpenAndStart(t + 140, "org.editor")(db);
             closeOpenAndStart(t + 145, "org.term")(db);
         },
         from, t + 150},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        queue.write([&](Connection &db) { step.write(db); });
        queue.read([&](Connection &db) {
            const std::span<const ActivityInterval> cached = cache.overlapping(step.from, step.to, db);
            EXPECT_EQ(std::vector(cached.begin(), cached.end()), IntervalStore::overlapping(step.from, step.to, db));
            EXPECT_EQ(resolvedWindow(onDemand, step.from, step.to, db), IntervalStore::overlapping(step.from, step.to, db));
        });
    }

    const auto expectSameAsTable = [&](double to) {
        queue.read([&](Connection &db) {
            const std::span<const ActivityInterval> cached = cache.overlapping(from, to, db);
            EXPECT_EQ(std::vector(cached.begin(), cached.end()), IntervalStore::overlapping(from, to, db));
            EXPECT_EQ(resolvedWindow(onDemand, from, to, db), IntervalStore::overlapping(from, to, db));
        });
    };
    // A write that is rolled back after the cache read its rows must not leave them behind: here
    // the open interval closed, so everything the cache holds counts as settled.
    EXPECT_THROW(queue.write([&](Connection &db) {
        IntervalStore::close(*IntervalStore::latestOpen(db), t + 160, db);
        ActivityInterval undone = interval(t + 160, t + 170, "org.undone");
        Records::insert(undone, db);
        (void)cache.overlapping(from, t + 200, db);
        (void)resolvedWindow(onDemand, from, t + 200, db);
        throw std::runtime_error("the write fails after the read");
    }),
                 std::runtime_error);
    expectSameAsTable(t + 200);
    // Nor may a write by another program on the same file go unseen, whatever rows it touches.
    Connection other = Connection::openFile(file.path);
    other.execute(QStringLiteral("UPDATE activity_interval SET bundle_id = 'org.other'"));
    expectSameAsTable(t + 210);
}

namespace {

/** The kept intervals of a texts-on-demand cache after a refresh that leaves `hidden` unread, each
    resolved: what the suggestions look at. */
std::vector<ActivityInterval> keptOutside(IntervalCache &cache, double from, std::vector<IntervalCache::Stretch> hidden,
                                          Connection &db)
{
    cache.refresh(from, std::move(hidden), db);
    std::vector<std::size_t> all(cache.entries().size());
    std::iota(all.begin(), all.end(), std::size_t(0));
    cache.resolve(all, db);
    std::vector<ActivityInterval> result;
    for (const IntervalCache::Entry &entry : cache.entries()) {
        ActivityInterval &interval = result.emplace_back(cache.shown(entry.shown));
        interval.id = entry.id;
        interval.startedAt = entry.startedAt;
        interval.endedAt = entry.endedAt;
    }
    return result;
}

std::vector<qint64> storedDays(Connection &db)
{
    std::vector<qint64> days;
    for (const Row &row : db.rows(QStringLiteral("SELECT day FROM interval_day ORDER BY day")))
        days.push_back(row.integer(QStringLiteral("day")));
    return days;
}

} // namespace

// A first read takes the stored values of the past day buckets and answers what the rows hold,
// whatever the window and the stretches left unread, and after writes into stored days.
TEST(IntervalCache, StoredDaysAnswerWhatTheirRowsHold)
{
    focuskit::testing::MigratedFile file;
    DatabaseQueue &queue = file.queue;
    const double day = IntervalDay::secondsPerDay;
    const double d0 = 19'675 * day;
    queue.write([&](Connection &db) {
        // three days of intervals, some across midnight, one starting at a bucket's start, one
        // of no length at it, and an open one in the fourth day
        const char *apps[] = {"org.editor", "org.term", "firefox-esr"};
        int i = 0;
        for (double at = d0 + 3600; at < d0 + 3 * day; at += 2500, ++i) {
            ActivityInterval row = interval(at, at + 2400, apps[i % 3], i % 3 == 2 ? "docs.example" : nullptr);
            Records::insert(row, db);
        }
        for (ActivityInterval row : {interval(d0 + day, d0 + day + 10, "org.edge"), interval(d0 + 2 * day, d0 + 2 * day, "org.none"),
                                     interval(d0 + 3 * day + 100, std::nullopt, "org.term")})
            Records::insert(row, db);
        IntervalStore::storeMissingDays(d0 + 4 * day, db);
        EXPECT_EQ(storedDays(db), (std::vector<qint64>{19'675, 19'676, 19'677}));
    });

    struct Case
    {
        const char *what;
        double from;
        std::vector<IntervalCache::Stretch> hidden;
    };
    const std::vector<Case> cases{
        {"from before everything", d0 - 100, {}},
        {"from inside the first day, a row reaching into it", d0 + 5000, {}},
        {"from at a bucket's start", d0 + day, {}},
        {"from just after a bucket's start", d0 + day + 1, {}},
        {"a stretch across midnight", d0 + 5000, {{d0 + day - 1000, d0 + day + 3000}}},
        {"stretches inside days and over a whole one", d0 - 100,
         {{d0 + 2 * day + 100, d0 + 2 * day + 20000}, {d0 + 10000, d0 + 12000}, {d0 + day, d0 + 2 * day}}},
    };
    const double to = d0 + 4 * day;
    const auto expectRowsAnswer = [&](const char *when) {
        // what the rows give: a cache reading them in a write that takes the values away and rolls back
        std::vector<std::vector<ActivityInterval>> fromRows;
        EXPECT_THROW(queue.write([&](Connection &db) {
            db.execute(QStringLiteral("DELETE FROM interval_day"));
            for (const Case &c : cases) {
                IntervalCache rows(0, IntervalCache::Texts::onDemand);
                fromRows.push_back(keptOutside(rows, c.from, c.hidden, db));
            }
            throw std::runtime_error("rolled back");
        }),
                     std::runtime_error);
        queue.read([&](Connection &db) {
            for (std::size_t i = 0; i < cases.size(); ++i) {
                const Case &c = cases[i];
                SCOPED_TRACE(std::string(when) + ", " + c.what);
                IntervalCache cache;
                const std::span<const ActivityInterval> cached = cache.overlapping(c.from, to, db);
                EXPECT_EQ(std::vector(cached.begin(), cached.end()), IntervalStore::overlapping(c.from, to, db));
                IntervalCache onDemand(0, IntervalCache::Texts::onDemand);
                EXPECT_EQ(resolvedWindow(onDemand, c.from, to, db), IntervalStore::overlapping(c.from, to, db));
                IntervalCache outside(0, IntervalCache::Texts::onDemand);
                EXPECT_EQ(keptOutside(outside, c.from, c.hidden, db), fromRows[i]);
            }
        });
    };
    expectRowsAnswer("stored");

    // The values are what is read: one changed in place is what a first read answers.
    queue.write([&](Connection &db) {
        ActivityInterval changed = interval(d0 + day + 50, d0 + day + 60, "org.changed");
        changed.id = 2; // a settled row's id, which a read takes from the value
        db.execute(QStringLiteral("UPDATE interval_day SET intervals = ? WHERE day = 19676"),
                   {IntervalDay::encode(std::vector{changed})});
        IntervalCache cache;
        std::vector<ActivityInterval> startingInDay;
        for (const ActivityInterval &kept : cache.overlapping(d0 + day, d0 + 2 * day, db)) {
            if (kept.startedAt >= d0 + day)
                startingInDay.push_back(kept);
        }
        EXPECT_EQ(startingInDay, std::vector{changed});
        db.execute(QStringLiteral("DELETE FROM interval_day WHERE day = 19676"));
        IntervalStore::storeMissingDays(d0 + 4 * day, db);
    });

    // Every write of a row drops the value of the day it starts in, before and after; the rest stay.
    struct Write
    {
        const char *what;
        QString sql;
        std::vector<qint64> left;
    };
    const std::vector<Write> writes{
        {"a value that does not decode", QStringLiteral("UPDATE interval_day SET intervals = x'0501' WHERE day = 19676"),
         {19'675, 19'676, 19'677}},
        {"a row inserted into a stored day",
         QStringLiteral("INSERT INTO activity_interval (started_at, ended_at, state) VALUES (%1, %2, 'idle')")
             .arg(d0 + 500, 0, 'f')
             .arg(d0 + 600, 0, 'f'),
         {19'676, 19'677}},
        {"a row moved to another day",
         QStringLiteral("UPDATE activity_interval SET started_at = started_at - 172800 WHERE bundle_id = 'org.none'"),
         {19'676}},
        {"the open row closed", QStringLiteral("UPDATE activity_interval SET ended_at = %1 WHERE ended_at IS NULL").arg(to, 0, 'f'),
         {19'676}},
        {"a day's rows pruned",
         QStringLiteral("DELETE FROM activity_interval WHERE started_at >= %1 AND started_at < %2").arg(d0 + day, 0, 'f').arg(d0 + 2 * day, 0, 'f'),
         {}},
    };
    for (const Write &write : writes) {
        SCOPED_TRACE(write.what);
        queue.write([&](Connection &db) {
            db.execute(write.sql);
            EXPECT_EQ(storedDays(db), write.left);
        });
        expectRowsAnswer(write.what);
    }
    // The maintenance stores them again, the closed row's day too; the day without rows gets none.
    queue.write([&](Connection &db) {
        IntervalStore::storeMissingDays(d0 + 4 * day, db);
        EXPECT_EQ(storedDays(db), (std::vector<qint64>{19'675, 19'677, 19'678}));
    });
    expectRowsAnswer("stored again");
}

// Only the buckets a view can reach get values; older ones keep their rows alone.
TEST(IntervalCache, OnlyTheRecentDaysAreStored)
{
    focuskit::testing::MigratedFile file;
    const double day = IntervalDay::secondsPerDay;
    const qint64 today = 19'800;
    file.queue.write([&](Connection &db) {
        for (const qint64 bucket : {today - IntervalDay::storedDays - 1, today - IntervalDay::storedDays, today - 1}) {
            ActivityInterval row = interval(double(bucket) * day + 100, double(bucket) * day + 200, "org.editor");
            Records::insert(row, db);
        }
        IntervalStore::storeMissingDays(double(today) * day + 50, db);
        EXPECT_EQ(storedDays(db), (std::vector<qint64>{today - IntervalDay::storedDays, today - 1}));
    });
}
