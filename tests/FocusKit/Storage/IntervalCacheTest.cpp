#include "FocusKit/Storage/Stores/IntervalCache.h"

#include "FocusKit/Storage/Mappings/ActivityIntervalMapping.h"
#include "FocusKit/Storage/Sqlite/DatabaseQueue.h"
#include "FocusKit/Storage/Stores/IntervalStore.h"
#include "tests/Support/MigratedDatabase.h"
#include "tests/Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>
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
