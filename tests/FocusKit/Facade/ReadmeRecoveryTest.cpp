#include "FocusKit/Facade/AppDatabase.h"

#include "FocusKit/Storage/Sqlite/Connection.h"
#include "FocusKit/Storage/Schema/Schema.h"
#include "tests/FocusKit/Storage/StorageTestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <sys/stat.h>

using namespace focuskit;
using namespace focuskit::testing;

namespace {

QString readmeText()
{
    QFile file(QStringLiteral(QUILLMARK_SOURCE_DIR "/README.md"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

/** The shell block of the README's section on recovering a damaged database, as a user copies it. */
QString recoveryBlock()
{
    const QString readme = readmeText();
    const qsizetype section = readme.indexOf(QStringLiteral("### Recovering a damaged database"));
    if (section < 0)
        return {};
    const QRegularExpression block(QStringLiteral("```sh\\n(.*?)```"), QRegularExpression::DotMatchesEverythingOption);
    return block.match(readme, section).captured(1);
}

/** Runs the block as a user pastes it into a shell; its output. */
QString runRecoveryBlock()
{
    const QString block = recoveryBlock();
    EXPECT_FALSE(block.isEmpty());
    QProcess shell;
    shell.setProcessChannelMode(QProcess::MergedChannels);
    shell.start(QStringLiteral("/bin/bash"), {QStringLiteral("-c"), block});
    EXPECT_TRUE(shell.waitForFinished(60000));
    return QString::fromUtf8(shell.readAll());
}

qint64 countOf(AppDatabase &database, const char *sql)
{
    return database.read([&](Connection &db) { return db.scalar(QString::fromUtf8(sql)).toLongLong(); });
}

void damagePage(const QString &path, qint64 page)
{
    constexpr qint64 pageSize = 4096;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek((page - 1) * pageSize));
    file.write(QByteArray(pageSize, '\x5a'));
}

} // namespace

TEST(ReadmeRecoveryTest, TheRecoveryStepsStampTheSchemasApplicationId)
{
    const QRegularExpressionMatch stamp =
        QRegularExpression(QStringLiteral("PRAGMA application_id = (\\d+)")).match(recoveryBlock());
    ASSERT_TRUE(stamp.hasMatch()) << "the README's recovery block sets no application id";
    EXPECT_EQ(stamp.captured(1).toLongLong(), Schema::applicationId);
}

// The README's steps, run as they stand with the Debian sqlite3 shell, on a file whose interval table
// lost a page: the copy opens in Quillmark and keeps the sessions.
TEST(ReadmeRecoveryTest, TheRecoveryStepsGiveACopyQuillmarkOpensWithItsSessions)
{
    TemporaryHome home;
    qputenv("XDG_DATA_HOME", home.path("home/.local/share").toUtf8()); // where the README's `cd` goes
    const QString folder = home.path("home/.local/share/Quillmark");
    const QString path = folder + QStringLiteral("/quillmark.sqlite");

    qint64 intervalPage = 0;
    {
        AppDatabase database(DatabaseLocation::production());
        addEndedSessions(database, 0, 3);
        addIntervals(database, 0, 2000);
        intervalPage = database.read([](Connection &db) {
            return db.scalar(QStringLiteral("SELECT max(pageno) FROM dbstat WHERE name = 'activity_interval'")).toLongLong();
        });
    }
    damagePage(path, intervalPage);

    const QString output = runRecoveryBlock();
    EXPECT_TRUE(output.split(QLatin1Char('\n')).contains(QStringLiteral("ok"))) << output.toStdString();
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/damaged.sqlite")));

    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    AppDatabase recovered(DatabaseLocation::production());
    EXPECT_EQ(recovered.recentSessions(10).size(), 3u);
    EXPECT_GT(recovered.read([](Connection &db) {
        return db.scalar(QStringLiteral("SELECT count(*) FROM activity_interval")).toLongLong();
    }),
              1000);
}

// The usual moment: right after a crash, with the last minutes in the -wal only, and with focus runs
// whose session is gone (as damage leaves them). Every session and interval comes back, the orphans
// go, and the copy has no dangling reference.
TEST(ReadmeRecoveryTest, AfterACrashTheRecoveryKeepsEveryRowTheLogHeld)
{
    TemporaryHome home;
    qputenv("XDG_DATA_HOME", home.path("home/.local/share").toUtf8());
    const QString path = home.path("home/.local/share/Quillmark/quillmark.sqlite");
    {
        AppDatabase database(DatabaseLocation::production());
        addEndedSessions(database, 0, 3);
        addIntervals(database, 0, 2000);
    }
    {
        Connection other = Connection::openFile(path);
        other.execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
        other.execute(QStringLiteral("INSERT INTO focus_run (session_id, kind, started_at, ended_at, seconds, ordinal, "
                                     "offset_seconds) VALUES ('gone', 'focused', 0, 60, 60, 0, 0)"));
    }
    crashAfter([] {
        auto *database = new AppDatabase(DatabaseLocation::production()); // never closed
        addEndedSessions(*database, 3, 2);
        addIntervals(*database, 2000, 197);
    });
    ASSERT_GT(QFileInfo(path + QStringLiteral("-wal")).size(), 0);

    const QString output = runRecoveryBlock();
    EXPECT_EQ(output.trimmed(), QStringLiteral("ok")) << output.toStdString();

    AppDatabase recovered(DatabaseLocation::production());
    EXPECT_EQ(recovered.recentSessions(10).size(), 5u);
    EXPECT_EQ(countOf(recovered, "SELECT count(*) FROM activity_interval"), 2197);
    EXPECT_EQ(countOf(recovered, "SELECT count(*) FROM focus_run"), 0);
    EXPECT_EQ(countOf(recovered, "SELECT count(*) FROM pragma_foreign_key_check"), 0);
}
