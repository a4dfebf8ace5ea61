// The 90-day summary from a fresh process, beside `timew summary` of the same history started the
// same way: a year of dense history (DashboardHistory.h) in a data file of ours and, for timew, the
// same stretches in a database of its own (the activity intervals of the 90 days retention keeps,
// the focus runs of the days before them). Each pair starts our side (this program with
// `--snapshot`: open the file, build the 90-day dashboard snapshot through a DashboardReader as the
// dashboard window does, exit) and then timew, in the
// Berlin zone, output to /dev/null; after one uncounted pair, the wall time from start to exit and
// the children's CPU of each, medians and the ratio printed with the load.
//
//   SummaryBench [--history-days N] [--pairs N] [--timew PATH]
//
// Without timew on PATH (or at --timew) it says so and measures our side alone.

#include "bench/BenchOptions.h"
#include "bench/DashboardHistory.h"

#include "FocusKit/Facade/DashboardReader.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

using namespace focuskit;
using namespace focuskit::benchmarks::dense;

namespace {

QByteArray loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().split(' ').mid(0, 3).join(' ') : QByteArray();
}

QString databaseName(qint64 pid)
{
    return QStringLiteral("summary-bench-%1").arg(pid);
}

int buildSnapshot(const QString &name)
{
    AppDatabase database(DatabaseLocation::temporary(name), [] { return benchNow; });
    // through a reader of its own, as the dashboard window reads
    DashboardReader reader(database);
    const DashboardSnapshot snapshot = reader.snapshot(DashboardSnapshot::Range::quarter, benchNow, calendar);
    // printed, so that nothing of the build can be left out
    std::printf("%lld seconds tracked, %zu suggestions\n", static_cast<long long>(snapshot.trackedSeconds),
                snapshot.suggestions.size());
    return 0;
}

QString timewInstant(double at)
{
    return QDateTime::fromSecsSinceEpoch(qint64(at), QTimeZone::utc()).toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
}

QString timewTag(const QString &text)
{
    return text.contains(u' ') ? QLatin1Char('"') + text + QLatin1Char('"') : text;
}

/** Writes the history of `database` as timew's data files, one file a month as timew keeps them. */
void writeTimewDatabase(AppDatabase &database, const QString &folder)
{
    QDir().mkpath(folder + QStringLiteral("/data"));
    QFile(folder + QStringLiteral("/timewarrior.cfg")).open(QIODevice::WriteOnly);
    std::map<QString, QStringList> linesByMonth;
    const auto add = [&](double start, double end, const QStringList &tags) {
        QStringList quoted;
        for (const QString &tag : tags)
            if (!tag.isEmpty())
                quoted.append(timewTag(tag));
        const QString month = QDateTime::fromSecsSinceEpoch(qint64(start), QTimeZone::utc()).toString(QStringLiteral("yyyy-MM"));
        linesByMonth[month].append(QStringLiteral("inc %1 - %2 # %3").arg(timewInstant(start), timewInstant(end), quoted.join(u' ')));
    };
    database.read([&](Connection &db) {
        Statement first = db.prepare(QStringLiteral("SELECT MIN(started_at) FROM activity_interval"));
        first.step();
        const double retainedFrom = first.real(0);
        Statement runs = db.prepare(QStringLiteral(
            "SELECT started_at, ended_at, kind, COALESCE(host, app_name, bundle_id, ''), COALESCE(goal_id, '') "
            "FROM focus_run WHERE started_at < ? ORDER BY started_at"));
        runs.bind({retainedFrom});
        while (runs.step())
            add(runs.real(0), runs.real(1), {runs.text(2), runs.text(3), runs.text(4)});
        Statement intervals = db.prepare(QStringLiteral(
            "SELECT started_at, ended_at, state, COALESCE(host, app_name, bundle_id, '') FROM activity_interval "
            "WHERE ended_at IS NOT NULL ORDER BY started_at"));
        while (intervals.step())
            add(intervals.real(0), intervals.real(1), {intervals.text(2), intervals.text(3)});
    });
    for (const auto &[month, lines] : linesByMonth) {
        QFile file(folder + QStringLiteral("/data/") + month + QStringLiteral(".data"));
        file.open(QIODevice::WriteOnly);
        QTextStream(&file) << lines.join(u'\n') << '\n';
    }
}

struct Figure
{
    double wallMs = 0;
    double cpuMs = 0;
};

double childCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

std::optional<Figure> timed(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    const double cpuBefore = childCpuMs();
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    if (!process.waitForFinished(120'000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "SummaryBench: %s did not finish cleanly\n", qPrintable(program));
        return std::nullopt;
    }
    return Figure{double(clock.nsecsElapsed()) / 1e6, childCpuMs() - cpuBefore};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int pairs = 5;
    QString snapshotOf;
    QString timew = QStandardPaths::findExecutable(QStringLiteral("timew"));
    quillmark::bench::BenchOptions options;
    options.value("--history-days", [](const QByteArray &value) { historyDays = std::max(1, value.toInt()); })
        .value("--pairs", [&](const QByteArray &value) { pairs = std::max(1, value.toInt()); })
        .value("--timew", [&](const QByteArray &value) { timew = QString::fromLocal8Bit(value); })
        .value("--snapshot", [&](const QByteArray &value) { snapshotOf = QString::fromLocal8Bit(value); });
    if (const std::optional<int> status = options.parse(argc, argv))
        return *status;
    if (!snapshotOf.isEmpty())
        return buildSnapshot(snapshotOf);

    qputenv("TZ", "Europe/Berlin");
    const QString name = databaseName(QCoreApplication::applicationPid());
    const QString path = *DatabaseLocation::temporary(name).path();
    const auto removeFiles = [&] {
        for (const char *suffix : {"", "-wal", "-shm"})
            QFile::remove(path + QLatin1String(suffix));
    };
    removeFiles();
    QTemporaryDir timewFolder;
    {
        AppDatabase database(DatabaseLocation::temporary(name), [] { return benchNow; });
        fill(database);
        database.writer().writeWithoutTransaction(
            [](Connection &db) { db.execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")); });
        if (!timew.isEmpty())
            writeTimewDatabase(database, timewFolder.path());
    }
    if (timew.isEmpty())
        std::printf("timew not found (Debian package timewarrior): our side alone\n");
    qputenv("TIMEWARRIORDB", timewFolder.path().toLocal8Bit());

    const QString from = QDateTime::fromSecsSinceEpoch(
                             qint64(DashboardSnapshot::rangeStart(DashboardSnapshot::Range::quarter, benchNow, calendar)),
                             calendar.timeZone)
                             .toString(Qt::ISODate);
    const QString to = QDateTime::fromSecsSinceEpoch(qint64(benchNow), calendar.timeZone).toString(Qt::ISODate);
    const QStringList timewArguments{QStringLiteral("summary"), from.left(19), QStringLiteral("-"), to.left(19),
                                     QStringLiteral("rc.color=off")};
    const QStringList ourArguments{QStringLiteral("--snapshot"), name};

    std::vector<double> oursWall, oursCpu, timewWall, timewCpu, ratios;
    std::printf("%d days of history, 90-day summary from a fresh process; load %s\n", historyDays,
                loadAverage().constData());
    std::printf("pair | ours: wall, CPU | timew summary: wall, CPU | ratio of the walls\n");
    for (int pair = 0; pair <= pairs; ++pair) {
        const std::optional<Figure> ours = timed(QCoreApplication::applicationFilePath(), ourArguments);
        const std::optional<Figure> theirs = timew.isEmpty() ? Figure{} : timed(timew, timewArguments);
        if (!ours || !theirs) {
            removeFiles();
            return 1;
        }
        if (pair == 0)
            continue; // the first pair fills the caches (timew also rebuilds its tag list)
        oursWall.push_back(ours->wallMs);
        oursCpu.push_back(ours->cpuMs);
        timewWall.push_back(theirs->wallMs);
        timewCpu.push_back(theirs->cpuMs);
        const double ratio = theirs->wallMs > 0 ? ours->wallMs / theirs->wallMs : 0;
        ratios.push_back(ratio);
        std::printf("%4d | %7.1f ms, %7.1f ms | %7.1f ms, %7.1f ms | %.3f\n", pair, ours->wallMs, ours->cpuMs,
                    theirs->wallMs, theirs->cpuMs, ratio);
    }
    if (timew.isEmpty()) {
        std::printf("median | %7.1f ms, %7.1f ms | no reference; load %s\n", median(oursWall), median(oursCpu),
                    loadAverage().constData());
        removeFiles();
        return 0;
    }
    std::printf("median | %7.1f ms, %7.1f ms | %7.1f ms, %7.1f ms | %.3f (ratio of the CPU medians %.3f); load %s\n",
                median(oursWall), median(oursCpu), median(timewWall), median(timewCpu), median(ratios),
                median(timewCpu) > 0 ? median(oursCpu) / median(timewCpu) : 0.0,
                loadAverage().constData());
    removeFiles();
    return 0;
}
