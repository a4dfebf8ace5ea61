// What reading the front browser's tab costs, on the path a user runs: the real focus stack
// (quillmark-tracking-driver --read-browser) on a desktop of its own (Xvfb + openbox, a session
// bus and the accessibility bus, as the browser tests use), with a real browser in front, against
// the same stack with a plain window (a terminal's stand-in) in front. Not a Google Benchmark
// program; CI runs it once on a short run.
//
//   BrowserTabBench [--seconds S] [--rounds N] [--switch-seconds S] [--browser ID]... [--driver PATH]
//
// For each browser (default: chromium and firefox-esr, where installed), with the browser in front
// showing the first of two small pages: N rounds of tracking on, then off (the driver not running),
// each S seconds long (default 60), quiet and then with a tab switch every --switch-seconds (default
// 5); then tracking on with the plain window in front. Each driver starts with the plain window in
// front, and the user then comes to the browser twice (a driver reads a browser for the first time
// only once it comes to the front). Per run: the driver's CPU and wake-ups (all its threads, and
// the busiest by name) and the CPU of all the browser's processes. --driver runs another build's
// tracking driver (to compare builds on one desktop).

#include "App/Platform/AtSpi/AtSpiUrlReader.h"
#include "bench/BenchOptions.h"
#include "tests/App/Support/ChildProcess.h"
#include "tests/App/Support/TestApplication.h"
#include "tests/App/Support/TestWindow.h"
#include "tests/App/Tracking/Browser/BrowserDesktop.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <unistd.h>

using namespace quillmark;
using namespace quillmark::test;
using namespace quillmark::testsupport;

namespace {

struct Options {
    int seconds = 60;
    int rounds = 2;
    int switchSeconds = 5;
    QStringList browsers;
    QString driver = QStringLiteral(QUILLMARK_TRACKING_DRIVER);
};

std::optional<Options> parse(int argc, char **argv, int &status)
{
    Options options;
    bench::BenchOptions known;
    known.value("--seconds", [&](const QByteArray &value) { options.seconds = value.toInt(); })
        .value("--rounds", [&](const QByteArray &value) { options.rounds = value.toInt(); })
        .value("--switch-seconds", [&](const QByteArray &value) { options.switchSeconds = value.toInt(); })
        .value("--browser", [&](const QByteArray &value) { options.browsers.append(QString::fromLocal8Bit(value)); })
        .value("--driver", [&](const QByteArray &value) { options.driver = QString::fromLocal8Bit(value); });
    if (const std::optional<int> stop = known.parse(argc, argv)) {
        status = *stop;
        return std::nullopt;
    }
    if (options.browsers.isEmpty()) {
        for (const char *id : {"chromium", "firefox-esr"}) {
            if (QFile::exists(QStringLiteral("/usr/bin/") + QLatin1String(id)))
                options.browsers.append(QLatin1String(id));
        }
    }
    return options;
}

QByteArray readProc(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

/** User plus system CPU seconds of one process (all its threads) so far; 0 once it is gone. */
double cpuSeconds(qint64 pid)
{
    const QByteArray stat = readProc(QStringLiteral("/proc/%1/stat").arg(pid));
    const qsizetype end = stat.lastIndexOf(')');
    if (end < 0)
        return 0;
    const QList<QByteArray> fields = stat.mid(end + 2).split(' ');
    // fields from the state on: utime and stime are the 12th and 13th
    return double(fields.value(11).toLongLong() + fields.value(12).toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

/** The process and every process below it. */
QList<qint64> processTree(qint64 root)
{
    QMultiMap<qint64, qint64> children;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (!isPid)
            continue;
        const QByteArray stat = readProc(QStringLiteral("/proc/%1/stat").arg(pid));
        const qsizetype end = stat.lastIndexOf(')');
        if (end >= 0)
            children.insert(stat.mid(end + 2).split(' ').value(1).toLongLong(), pid);
    }
    QList<qint64> tree{root};
    for (qsizetype i = 0; i < tree.size(); ++i)
        tree.append(children.values(tree.at(i)));
    return tree;
}

/** CPU seconds by process of the tree; processes that end during a run keep what they had. */
QMap<qint64, double> treeCpu(qint64 root)
{
    QMap<qint64, double> cpu;
    for (qint64 pid : processTree(root))
        cpu.insert(pid, cpuSeconds(pid));
    return cpu;
}

double cpuBetween(const QMap<qint64, double> &before, const QMap<qint64, double> &after)
{
    double total = 0;
    for (auto it = after.begin(); it != after.end(); ++it)
        total += it.value() - before.value(it.key(), 0);
    return total;
}

/** Context switches (voluntary and not) by thread name: each is a wake-up of that thread. */
QMap<QString, qint64> wakeupsByThread(qint64 pid)
{
    QMap<QString, qint64> wakeups;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString &tid : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString name = QString::fromUtf8(readProc(tasks + u'/' + tid + QStringLiteral("/comm"))).trimmed();
        for (const QByteArray &line : readProc(tasks + u'/' + tid + QStringLiteral("/status")).split('\n')) {
            if (line.startsWith("voluntary_ctxt_switches") || line.startsWith("nonvoluntary_ctxt_switches"))
                wakeups[name] += line.split(':').value(1).trimmed().toLongLong();
        }
    }
    return wakeups;
}

/** Waits while the event loop runs (the page server answers in it). */
void pass(int ms)
{
    QTest::qWait(ms);
}

class Bench
{
public:
    explicit Bench(Options options)
        : m_options(std::move(options))
    {
    }

    int run()
    {
        if (!m_desktop.start() || !m_pages.start()) {
            std::fprintf(stderr, "browser-tab: no desktop: %s\n", qPrintable(m_desktop.errorString()));
            return 1;
        }
        // the user said yes in Quillmark, which switched accessibility on
        if (!m_desktop.accessibility().enable()) {
            std::fputs("browser-tab: accessibility could not be switched on\n", stderr);
            return 1;
        }
        if (!m_terminal.open(QStringLiteral("QuillmarkTerminal"))) {
            std::fputs("browser-tab: the plain window did not open\n", stderr);
            return 1;
        }
        std::printf("%d s per run, %d rounds, tab switch every %d s; load average %s\n", m_options.seconds,
                    m_options.rounds, m_options.switchSeconds, loadAverage().constData());
        for (const QString &id : std::as_const(m_options.browsers)) {
            if (!measureBrowser(id))
                return 1;
        }
        if (!measureTracking(QStringLiteral("plain window"), QStringLiteral("quiet"), 0, m_terminal.windowIdText(), 0))
            return 1;
        std::printf("load average %s\n", loadAverage().constData());
        return 0;
    }

private:
    static QByteArray loadAverage()
    {
        return readProc(QStringLiteral("/proc/loadavg")).split(' ').mid(0, 3).join(' ');
    }

    bool measureBrowser(const QString &id)
    {
        const bool chromium = id == QLatin1String("chromium");
        Browser browser;
        const QString first = m_pages.url(QStringLiteral("/bench/first"));
        if (!browser.start(m_desktop, chromium ? Browser::Family::chromium : Browser::Family::gecko,
                           {first, m_pages.url(QStringLiteral("/bench/second"))})) {
            std::fprintf(stderr, "browser-tab: %s did not start\n", qPrintable(id));
            return false;
        }
        // readable, and in front
        AtSpiUrlReader reader(m_desktop.accessibility());
        const QString attribute = chromium ? QStringLiteral("URI") : QStringLiteral("DocURL");
        if (!QTest::qWaitFor([&] { return reader.read(browser.pid(), attribute).url == first; }, 90000)) {
            std::fprintf(stderr, "browser-tab: %s never showed its page on the accessibility bus\n", qPrintable(id));
            return false;
        }
        QString window;
        (void)QTest::qWaitFor([&] {
            const std::optional<QString> windows =
                m_desktop.display().xdotool({"search", "--onlyvisible", "--pid", QString::number(browser.pid())});
            const QStringList ids = windows.value_or(QString()).split(u'\n', Qt::SkipEmptyParts);
            window = ids.isEmpty() ? QString() : ids.constLast();
            return !window.isEmpty();
        }, 30000);
        if (window.isEmpty() || !m_desktop.display().activate(window)) {
            std::fprintf(stderr, "browser-tab: no window of %s to bring to the front\n", qPrintable(id));
            return false;
        }
        pass(3000); // the start's own work settles
        for (int switchSeconds : {0, m_options.switchSeconds}) {
            const QString activity = switchSeconds ? QStringLiteral("switching") : QStringLiteral("quiet");
            for (int round = 0; round < m_options.rounds; ++round) {
                if (!measureTracking(id, activity, switchSeconds, window, browser.pid()))
                    return false;
                measureOff(id, activity, switchSeconds, window, browser.pid());
            }
            if (!switchSeconds && m_options.switchSeconds == 0)
                break;
        }
        browser.stop();
        return true;
    }

    /** Runs the period, pressing the next-tab key every switchSeconds (0: never). */
    void runPeriod(int switchSeconds)
    {
        const int totalMs = m_options.seconds * 1000;
        if (switchSeconds <= 0) {
            pass(totalMs);
            return;
        }
        for (int elapsed = 0; elapsed < totalMs; elapsed += switchSeconds * 1000) {
            m_desktop.display().xdotool({"key", "ctrl+Next"});
            pass(std::min(switchSeconds * 1000, totalMs - elapsed));
        }
    }

    bool measureTracking(const QString &front, const QString &activity, int switchSeconds, const QString &window,
                         qint64 browserPid)
    {
        m_desktop.display().activate(m_terminal.windowIdText());
        ChildProcess driver;
        QProcessEnvironment environment = m_desktop.environment();
        if (!driver.start(m_options.driver,
                          {"--read-browser", "chromium", "--read-browser", "firefox-esr"}, environment)) {
            std::fprintf(stderr, "browser-tab: %s\n", qPrintable(driver.errorString()));
            return false;
        }
        if (driver.readLine(30000) != QStringLiteral("tracking")) {
            std::fputs("browser-tab: the driver did not start tracking\n", stderr);
            return false;
        }
        for (const QString &visit : {window, m_terminal.windowIdText(), window}) {
            m_desktop.display().activate(visit);
            pass(1000);
        }
        pass(1000); // the coming to the front is not what a minute in front costs
        const double driverBefore = cpuSeconds(driver.pid());
        const QMap<QString, qint64> wakeupsBefore = wakeupsByThread(driver.pid());
        const QMap<qint64, double> browserBefore = browserPid ? treeCpu(browserPid) : QMap<qint64, double>{};
        runPeriod(switchSeconds);
        const double driverCpu = cpuSeconds(driver.pid()) - driverBefore;
        const QMap<QString, qint64> wakeupsAfter = wakeupsByThread(driver.pid());
        const double browserCpu = browserPid ? cpuBetween(browserBefore, treeCpu(browserPid)) : 0;
        driver.stop();

        const double perMinute = 60.0 / m_options.seconds;
        qint64 wakeups = 0;
        QList<std::pair<qint64, QString>> threads;
        for (auto it = wakeupsAfter.begin(); it != wakeupsAfter.end(); ++it) {
            const qint64 count = it.value() - wakeupsBefore.value(it.key(), 0);
            wakeups += count;
            threads.append({count, it.key()});
        }
        std::sort(threads.begin(), threads.end(), std::greater<>());
        QStringList busiest;
        for (const auto &[count, name] : threads.mid(0, 3))
            busiest.append(QStringLiteral("%1 %2/s").arg(name).arg(double(count) / m_options.seconds, 0, 'f', 1));
        std::printf("%-12s %-9s tracking on : driver %.3f s CPU/min, %.1f wake-ups/s (%s)", qPrintable(front),
                    qPrintable(activity), driverCpu * perMinute, double(wakeups) / m_options.seconds,
                    qPrintable(busiest.join(QStringLiteral(", "))));
        if (browserPid)
            std::printf("; browser %.3f s CPU/min", browserCpu * perMinute);
        std::printf("\n");
        std::fflush(stdout);
        return true;
    }

    void measureOff(const QString &front, const QString &activity, int switchSeconds, const QString &window,
                    qint64 browserPid)
    {
        m_desktop.display().activate(window);
        pass(2000);
        const QMap<qint64, double> before = treeCpu(browserPid);
        runPeriod(switchSeconds);
        const double cpu = cpuBetween(before, treeCpu(browserPid));
        std::printf("%-12s %-9s tracking off: browser %.3f s CPU/min\n", qPrintable(front), qPrintable(activity),
                    cpu * 60.0 / m_options.seconds);
        std::fflush(stdout);
    }

    Options m_options;
    BrowserDesktop m_desktop;
    PageServer m_pages;
    TestWindow m_terminal;
};

} // namespace

int main(int argc, char **argv)
{
    int status = 0;
    const std::optional<Options> parsed = parse(argc, argv, status);
    if (!parsed)
        return status;
    const Options &options = *parsed;
    testApplication();
    Bench bench(options);
    return bench.run();
}
