// Opening a session report: SessionReportModel built from a session and its outcome, as the
// report window does before anything is drawn (header texts, quality, tiles, axis ticks, app rows;
// the receipt and bar texts are made only for the rows a view asks for).
//
//   Build/<segments>: a 12-hour session of <segments> segments over 40 apps and websites, a third
//   of them drift, every tenth away. Target: under 5 ms for 2,000 segments.

#include "App/Session/SessionReportModel.h"

#include <QCoreApplication>
#include <QTimeZone>

#include <benchmark/benchmark.h>

using namespace quillmark;

namespace {

focuskit::SessionOutcome twelveHourOutcome(int segments, double start)
{
    focuskit::SessionOutcome outcome;
    const double length = 12 * 3600.0 / segments;
    for (int index = 0; index < segments; ++index) {
        focuskit::Segment segment;
        segment.startedAt = start + index * length;
        segment.endedAt = segment.startedAt + length;
        segment.kind = index % 10 == 9 ? focuskit::RunKind::idle
                       : index % 3 == 2 ? focuskit::RunKind::drift
                                        : focuskit::RunKind::focused;
        if (segment.kind != focuskit::RunKind::idle) {
            const int target = index % 40;
            if (target % 2 == 0) {
                segment.bundleId = QStringLiteral("org.example.App%1").arg(target);
                segment.appName = QStringLiteral("App %1").arg(target);
            } else {
                segment.bundleId = QStringLiteral("firefox-esr");
                segment.host = QStringLiteral("site%1.example.com").arg(target);
            }
        }
        (segment.kind == focuskit::RunKind::focused ? outcome.focused
         : segment.kind == focuskit::RunKind::drift ? outcome.drift
                                                    : outcome.idle) += length;
        outcome.timeline.push_back(segment);
    }
    return outcome;
}

void Build(benchmark::State &state)
{
    const double start = 1772546400.0;
    focuskit::Session session;
    session.id = QStringLiteral("S-1");
    session.title = QStringLiteral("A long day");
    session.startedAt = start;
    session.endedAt = start + 12 * 3600;
    const focuskit::SessionOutcome outcome = twelveHourOutcome(int(state.range(0)), start);
    const QTimeZone zone = QTimeZone::systemTimeZone();
    for (auto _ : state) {
        SessionReportModel model(session, std::nullopt, outcome, start, zone);
        model.bars()->setTrackWidth(540);
        benchmark::DoNotOptimize(model.apps()->rowCount());
    }
}
BENCHMARK(Build)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
