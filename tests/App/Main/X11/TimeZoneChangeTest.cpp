#include "tests/App/Main/X11/QuillmarkProgram.h"
#include "tests/App/Support/ChildProcess.h"
#include "tests/App/Support/Waits.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

using namespace focuskit;
using namespace quillmark::testsupport;

namespace {

// Far from UTC, so that a session at noon UTC yesterday lies on today's date there.
const QString farZone = QStringLiteral("Pacific/Kiritimati");

/** quillmark in a mount namespace of its own whose /etc is a copy the test owns, so that the test
    can change the system's time zone for it alone, as timedatectl does: a new /etc/localtime
    renamed into place. */
class TimeZoneChangeTest : public QuillmarkProgram
{
protected:
    void SetUp() override
    {
        QuillmarkProgram::SetUp();
        if (!runProgram(QStringLiteral("unshare"), {QStringLiteral("-m"), QStringLiteral("true")}))
            GTEST_SKIP() << "cannot make a mount namespace here (the test needs root)";
        ASSERT_TRUE(runProgram(QStringLiteral("cp"), {QStringLiteral("-a"), QStringLiteral("/etc"), etcCopy()}));
        setSystemZone(QStringLiteral("Etc/UTC"));
    }

    QString etcCopy() const { return m_home.filePath(QStringLiteral("etc")); }

    void setSystemZone(const QString &zone)
    {
        const QString next = etcCopy() + QStringLiteral("/localtime.next");
        QFile::remove(next);
        ASSERT_TRUE(QFile::link(QStringLiteral("/usr/share/zoneinfo/") + zone, next));
        ASSERT_EQ(std::rename(QFile::encodeName(next).constData(),
                              QFile::encodeName(etcCopy() + QStringLiteral("/localtime")).constData()), 0);
    }

    QProcess &launchInNamespace()
    {
        QProcessEnvironment noZone;
        return launch({}, noZone,
                      {QStringLiteral("unshare"), QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"),
                       QStringLiteral("mount --bind \"$1\" /etc && shift && exec \"$@\""), QStringLiteral("sh"), etcCopy()});
    }

    std::optional<QString> dayKeysZone() const
    {
        const QSettings settings(m_home.filePath(QStringLiteral("config/Quillmark/Quillmark.ini")), QSettings::IniFormat);
        const QVariant zone = settings.value(QStringLiteral("dayKeysZone"));
        return zone.isValid() ? std::optional(zone.toString()) : std::nullopt;
    }

    QStringList dayKeys() const
    {
        try {
            DatabaseQueue database = DatabaseQueue::openFile(databasePath());
            return database.read([](Connection &db) {
                QStringList keys;
                for (const Row &row : db.rows(QStringLiteral("SELECT DISTINCT day FROM day_rollup WHERE session_count > 0 ORDER BY day")))
                    keys.append(row.text(QStringLiteral("day")));
                return keys;
            });
        } catch (const std::exception &) {
            return {}; // a write of the program holds the file for a moment
        }
    }
};

} // namespace

TEST_F(TimeZoneChangeTest, TheDaysFollowAZoneChangeWhileRunning)
{
    storeSettings(true, false);
    const QDate today = QDateTime::currentDateTimeUtc().date();
    const double noonYesterday = double(QDateTime(today.addDays(-1), QTime(12, 0), QTimeZone::utc()).toSecsSinceEpoch());
    storeRunningSession(1800, noonYesterday);
    openStoredDatabase()->endSession(QStringLiteral("S"), noonYesterday + 1800, SessionEndReason::completed,
                                     Calendar{QTimeZone::utc(), Qt::Monday}, 5);
    const QString yesterdayUtc = today.addDays(-1).toString(Qt::ISODate);
    ASSERT_EQ(dayKeys(), QStringList{yesterdayUtc});

    QProcess &quillmark = launchInNamespace();
    ASSERT_TRUE(waitFor([&] { return dayKeysZone().has_value(); })) << quillmark.readAllStandardError().toStdString();
    ASSERT_EQ(dayKeys(), QStringList{yesterdayUtc}) << "keyed in the zone it started in";

    setSystemZone(farZone);
    ASSERT_TRUE(waitFor([&] { return dayKeysZone() == farZone; })) << quillmark.readAllStandardError().toStdString();
    const QDate there = QDateTime::fromSecsSinceEpoch(qint64(noonYesterday), QTimeZone(farZone.toUtf8())).date();
    EXPECT_EQ(dayKeys(), QStringList{there.toString(Qt::ISODate)}) << "the session's day, keyed in the new zone";

    ::kill(pid_t(quillmark.processId()), SIGTERM);
    EXPECT_TRUE(exitsWith(quillmark, 0)) << quillmark.readAllStandardError().toStdString();
}
