#include "FocusKit/Focus/SessionCalculator.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

using namespace focuskit;

namespace {
// A session of `count` activity changes, about 7.2 s apart (1,000 changes in two hours): focus on
// two apps and a documentation site, frequent short drift (folded by the grace), longer drift to
// other apps and sites, and some idle and locked time.
struct Fixture
{
    Session session;
    std::vector<ActivityInterval> intervals;
    std::vector<TargetRule> rules;
};

Fixture makeFixture(int64_t count)
{
    Fixture fixture;
    fixture.rules = {
        TargetRule{TargetKind::app, QStringLiteral("org.gnome.gedit"), std::nullopt, std::nullopt},
        TargetRule{TargetKind::app, QStringLiteral("org.gnome.Terminal"), std::nullopt, std::nullopt},
        TargetRule{TargetKind::site, std::nullopt, QStringLiteral("doc.qt.io"), std::nullopt},
        TargetRule{TargetKind::site, std::nullopt, QStringLiteral("github.com"), QStringLiteral("/quillmark")},
        TargetRule{TargetKind::site, std::nullopt, QStringLiteral("en.cppreference.com"), QStringLiteral("/w/")},
    };
    const double start = 1'700'000'000.0;
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    double at = start;
    fixture.intervals.reserve(size_t(count));
    for (int64_t i = 0; i < count; ++i) {
        ActivityInterval interval;
        interval.id = i + 1;
        interval.startedAt = at;
        const uint32_t pick = next() % 100;
        double length = 2.0 + double(next() % 1000) / 100.0; // 2..12 s
        if (pick < 35) {
            interval.bundleId = pick < 20 ? QStringLiteral("org.gnome.gedit") : QStringLiteral("org.gnome.Terminal");
            interval.appName = pick < 20 ? QStringLiteral("Text Editor") : QStringLiteral("Terminal");
        } else if (pick < 60) {
            interval.bundleId = QStringLiteral("firefox-esr");
            interval.appName = QStringLiteral("Firefox");
            interval.isBrowser = true;
            interval.host = pick < 45 ? QStringLiteral("doc.qt.io") : QStringLiteral("github.com");
            interval.path = pick < 52 ? QStringLiteral("/quillmark/issues") : QStringLiteral("/trending");
        } else if (pick < 85) {
            interval.bundleId = pick < 75 ? QStringLiteral("org.gnome.Evolution") : QStringLiteral("firefox-esr");
            interval.appName = pick < 75 ? QStringLiteral("Evolution") : QStringLiteral("Firefox");
            if (pick >= 75) {
                interval.host = QStringLiteral("news.ycombinator.com");
                interval.isBrowser = true;
            }
            if (pick % 2 == 0)
                length = 1.0 + double(next() % 300) / 100.0; // 1..4 s: under the grace
        } else {
            interval.state = pick < 95 ? ActivityState::idle : ActivityState::locked;
        }
        interval.endedAt = at + length;
        fixture.intervals.push_back(interval);
        at += length;
    }
    fixture.session.id = QStringLiteral("00000000-0000-0000-0000-000000000001");
    fixture.session.startedAt = start;
    fixture.session.endedAt = at;
    return fixture;
}

void BM_SessionCalculatorOutcome(benchmark::State &state)
{
    const Fixture fixture = makeFixture(state.range(0));
    const double now = *fixture.session.endedAt + 1;
    for (auto _ : state) {
        SessionOutcome outcome
            = SessionCalculator::outcome(fixture.session, fixture.intervals, fixture.rules, now, 5.0);
        benchmark::DoNotOptimize(outcome);
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
} // namespace

BENCHMARK(BM_SessionCalculatorOutcome)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

BENCHMARK_MAIN();
