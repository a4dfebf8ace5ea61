#include "FocusKit/Storage/Mappings/SessionMapping.h"
#include "tests/App/Main/X11/QuillmarkProgram.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>

using namespace focuskit;
using namespace quillmark::testsupport;

namespace {

constexpr qint64 plannedSeconds = 20;

struct Step
{
    const char *name;
    const char *offset; // libfaketime's offset from the real wall clock
    double seconds;
};

/** quillmark on a wall clock the test sets while it runs: libfaketime reads the offset from a file
    at every call, and leaves the elapsed-time clocks real. */
class ClockStepTest : public QuillmarkProgram, public ::testing::WithParamInterface<Step>
{
protected:
    void setClockOffset(const char *offset)
    {
        QFile file(m_clockFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(offset) + '\n');
    }

    QProcess &launchOnSetClock()
    {
        QProcessEnvironment clock;
        clock.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(FAKETIME_LIBRARY));
        clock.insert(QStringLiteral("FAKETIME_TIMESTAMP_FILE"), m_clockFile);
        clock.insert(QStringLiteral("FAKETIME_NO_CACHE"), QStringLiteral("1"));
        clock.insert(QStringLiteral("FAKETIME_DONT_FAKE_MONOTONIC"), QStringLiteral("1"));
        // A real clock step leaves the times a file keeps as they are; libfaketime 0.9.10 of 2024
        // (Debian 13) also shifts statx's, which made the data file look replaced at every step.
        clock.insert(QStringLiteral("NO_FAKE_STAT"), QStringLiteral("1"));
        return launch({}, clock);
    }

    std::optional<Session> storedSession() const
    {
        try {
            DatabaseQueue database = DatabaseQueue::openFile(databasePath());
            return database.read([](Connection &db) { return Records::fetchByKey<Session>(db, {QStringLiteral("S")}); });
        } catch (const std::exception &) {
            return std::nullopt; // a write of the program holds the file for a moment
        }
    }

    QString m_clockFile = m_home.filePath(QStringLiteral("faketime"));
};

} // namespace

TEST_P(ClockStepTest, ASessionLastsItsRealTimeAndEveryIntervalMatchesRealTime)
{
    const Step step = GetParam();
    storeSettings(true, true);
    setClockOffset("+0");
    TestWindow second;
    ASSERT_TRUE(m_other.open(TestWindow::Options().withInstance(QStringLiteral("other-editor")).withClass(QStringLiteral("OtherEditor"))));
    ASSERT_TRUE(second.open(TestWindow::Options().withInstance(QStringLiteral("second-editor")).withClass(QStringLiteral("SecondEditor"))));
    ASSERT_TRUE(m_desktop.display.activate(m_other.windowIdText()));

    QElapsedTimer sinceStart;
    sinceStart.start();
    storeRunningSession(plannedSeconds);
    QProcess &quillmark = launchOnSetClock();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !intervals().empty(); }, waitMs)) << quillmark.readAllStandardError().toStdString();
    QElapsedTimer tracked;
    tracked.start();

    setClockOffset(step.offset);
    // switches after the step are recorded as usual
    for (const TestWindow *window : {&second, &m_other}) {
        const std::size_t before = intervals().size();
        ASSERT_TRUE(m_desktop.display.activate(window->windowIdText()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return intervals().size() > before; }, waitMs));
    }

    ASSERT_TRUE(QTest::qWaitFor([&] { return storedSession() && storedSession()->endedAt; }, (plannedSeconds + 30) * 1000))
        << quillmark.readAllStandardError().toStdString();
    const double endSeenAfter = double(sinceStart.elapsed()) / 1000;
    const Session ended = *storedSession();
    EXPECT_DOUBLE_EQ(*ended.endedAt - ended.startedAt, double(plannedSeconds));
    EXPECT_GE(endSeenAfter, double(plannedSeconds) - 0.5) << "not before its planned real time";
    EXPECT_LE(endSeenAfter, double(plannedSeconds) + 10);
    EXPECT_GT(*ended.focusedSeconds + *ended.driftSeconds + *ended.idleSeconds, plannedSeconds / 2) << "its activity counted";

    // once the session ended, recording goes on from the set clock
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const std::vector<ActivityInterval> all = intervals();
        return !all.empty() && std::abs(all.back().startedAt - (systemNow() + step.seconds)) < 5;
    }, waitMs));

    ::kill(pid_t(quillmark.processId()), SIGTERM);
    ASSERT_TRUE(exitsWith(quillmark, 0)) << quillmark.readAllStandardError().toStdString();
    const double trackedSeconds = double(tracked.elapsed()) / 1000;
    double recordedSeconds = 0;
    const std::vector<ActivityInterval> all = intervals();
    std::string rows;
    for (const ActivityInterval &interval : all)
        rows += QStringLiteral("\n%1 %2..%3 %4").arg(interval.id.value_or(0)).arg(interval.startedAt, 0, 'f', 3)
                    .arg(interval.endedAt.value_or(0), 0, 'f', 3).arg(interval.bundleId.value_or(QString())).toStdString();
    for (const ActivityInterval &interval : all) {
        ASSERT_TRUE(interval.endedAt);
        EXPECT_GT(*interval.endedAt, interval.startedAt) << interval.id.value_or(0) << rows;
        recordedSeconds += *interval.endedAt - interval.startedAt;
    }
    EXPECT_NEAR(recordedSeconds, trackedSeconds, 1.5);
}

INSTANTIATE_TEST_SUITE_P(Steps, ClockStepTest,
                         ::testing::Values(Step{"SetBackAnHour", "-1h", -3600}, Step{"SetForwardADay", "+1d", 86400}),
                         [](const ::testing::TestParamInfo<Step> &info) { return std::string(info.param.name); });
